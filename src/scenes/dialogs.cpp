/*
 * Builds one template for each kind of dialog and registers it with a DialogController under the
 * slot of its DialogType. Every template starts from the same frame of shade, panel, badge, title
 * and animator, and then gets its dialog component and buttons. The three yes and no dialogs share
 * one function template, while the notice and the pause are put together by hand because they have
 * a single button. The dialog components reach their labels and buttons through the references set
 * here, so a widget must exist before its field is filled.
 */
#include "scenes/dialogs.hpp"

#include "config/dialog_controller.hpp"
#include "config/localized_terms.hpp"
#include "config/ok_dialog.hpp"
#include "config/quit_game_dialog.hpp"
#include "config/rate_dialog.hpp"
#include "config/yes_no_dialog.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/theme.hpp"

#include <string>

namespace scenes {
namespace {

using namespace engine;
using theme::ButtonKind;
using theme::Text;

// The title is measured from the panel's top edge and the buttons from its bottom edge. Panels of
// different heights therefore keep both in place, and the message box takes up the difference.
constexpr float kTitleTop = 78;
constexpr float kTitleHeight = 60;
constexpr float kButtonsFromBottom = 86;

// Scene texts are terms: the player's language, or English where a term has no translation.
std::string term(std::string_view english) { return LocalizedTerms::Get(english); }

// The height is used twice, for the panel and for the room left to the message, so both must come
// from the same Look.
struct Look {
    const char* name;
    const char* badgeColour;
    const char* mark;
    float height;
};

// The shade, the panel with its badge and title, and the animator; the caller adds the dialog.
GameObject& frame(Scene& scene, GameObject& controller, const Look& look, const std::string& title,
                  Label** titleOut) {
    GameObject& root = scene.createTemplate(look.name, &controller);
    root.addComponent<RectTransform>().stretch();
    root.addComponent<PanelGroup>().fadeTime = 0;  // the animator does the fading
    theme::shade(root);

    // The name "panel" is relied on elsewhere: the animator below is given it, and the callers of
    // frame find the panel by it and dereference the result unchecked. Rename it in all of these
    // places together.
    GameObject& face = theme::panel(root, "panel", {theme::kDialogWidth, look.height});
    theme::place(face, {0.5f, 0.5f}, {theme::kDialogWidth, look.height}, {0, 20});
    GameObject& badge = theme::badge(face, look.badgeColour, look.mark);
    theme::place(badge, {0.5f, 0}, {theme::kBadgeSize, theme::kBadgeSize}, {0, 6});

    GameObject& head = createUiObject("titleBox", face);
    // Half the height is added because the offset gives the box's centre: 78 + 30 = 108.
    theme::place(head, {0.5f, 0}, {theme::kDialogWidth - 2 * theme::kGap, kTitleHeight},
                 {0, kTitleTop + kTitleHeight / 2});
    Label& t = theme::text(head, "title", title, Text::Title);
    // A caller whose title never changes passes null, as the pause does.
    if (titleOut) *titleOut = &t;

    root.addComponent<Animator>(theme::popAnimator("panel"));
    return root;
}

Label& message(GameObject& face, const std::string& content, float height) {
    GameObject& box = createUiObject("messageBox", face);
    const float top = kTitleTop + kTitleHeight + 12;
    // For a panel 470 high, top is 78 + 60 + 12 = 150 and room is 470 - 150 - 86 - 60 = 174, so
    // the text box is centred at 237. The last 60 keeps the text off the buttons, whose line lies
    // 86 above the bottom. A panel lower than about 296 would leave no room at all.
    const float room = height - top - kButtonsFromBottom - 60;
    theme::place(box, {0.5f, 0}, {theme::kDialogWidth - 3 * theme::kGap, room}, {0, top + room / 2});
    return theme::text(box, "message", content, Text::Body);
}

// The x is counted from the panel's middle: 0 centres a lone button, and a pair uses equal offsets
// of opposite sign.
Button& answer(GameObject& face, std::string name, std::string caption, ButtonKind kind, float x) {
    Button& b = theme::button(face, std::move(name), std::move(caption), kind);
    theme::place(b.gameObject(), {0.5f, 1}, theme::kButtonSize, {x, -kButtonsFromBottom});
    return b;
}

// D must be a component with title, message, noButton and yesButton fields, and also a Dialog,
// since keep takes the result as one.
template <class D>
D& question(Scene& scene, GameObject& controller, const Look& look, const std::string& title,
            const std::string& content, const std::string& yes, const std::string& no, ButtonKind yesKind) {
    Label* t = nullptr;
    GameObject& root = frame(scene, controller, look, title, &t);
    GameObject& face = *root.find("panel");
    D& d = root.addComponent<D>();
    d.title = Ref<Label>(t);
    d.message = Ref<Label>(message(face, content, look.height));
    // Half a button plus half a gap on each side of the middle leaves exactly one kGap between the
    // two buttons.
    const float apart = theme::kButtonSize.x / 2 + theme::kGap / 2;
    d.noButton = Ref<Button>(answer(face, "OnNoClick", no, ButtonKind::Calm, -apart));
    d.yesButton = Ref<Button>(answer(face, "OnYesClick", yes, yesKind, apart));
    return d;
}

}  // namespace

DialogController& buildDialogs(Scene& scene, GameObject& canvas) {
    GameObject& o = createUiObject("dialogs", canvas);
    o.getComponent<RectTransform>()->stretch();
    DialogController& controller = o.addComponent<DialogController>();
    // RateGame is taken as the highest DialogType. A new type with a higher value needs this size
    // raised, or keep would write past the end.
    controller.baseDialogs.resize(static_cast<std::size_t>(DialogType::RateGame) + 1);
    // The slot is the type's own value, so the order of the calls below does not matter. A second
    // call for the same type would replace the first.
    auto keep = [&](DialogType type, Dialog& d) {
        controller.baseDialogs[static_cast<std::size_t>(type)] = Ref<GameObject>(d.gameObject());
    };

    // Title and message start empty, but their labels are still made, so the dialog's references
    // have something to point to and the text can be set later.
    keep(DialogType::YesNo, question<YesNoDialog>(scene, o, {"YesNoDialog", "blue", "question", 470}, "", "",
                                                  term("Yes"), term("No"), ButtonKind::Go));
    // Quitting is the yes answer here, so it takes the right-hand button and the Stop look, and
    // staying is the calm one on the left.
    keep(DialogType::QuitGame,
         question<QuitGameDialog>(scene, o, {"QuitGameDialog", "red", "door", 470}, term("Leaving already?"),
                                  term("Your snake will be waiting for you."), term("Quit"), term("Stay"),
                                  ButtonKind::Stop));
    keep(DialogType::RateGame,
         question<RateDialog>(scene, o, {"RateDialog", "gold", "star", 470}, term("Enjoying the game?"),
                              term("A few stars in the store help other players find us."), term("Rate"),
                              term("Later"), ButtonKind::Go));

    {
        const Look look{"OkDialog", "green", "info", 430};
        Label* t = nullptr;
        GameObject& root = frame(scene, o, look, "", &t);
        GameObject& face = *root.find("panel");
        OkDialog& d = root.addComponent<OkDialog>();
        d.title = Ref<Label>(t);
        d.message = Ref<Label>(message(face, "", look.height));
        d.okButton = Ref<Button>(answer(face, "OnOkClick", term("OK"), ButtonKind::Go, 0));
        keep(DialogType::Ok, d);
    }
    {
        // The pause is an OkDialog with a fixed title and no message, so its title and message
        // fields are left unset. Without a message box, a height of 380 is enough.
        const Look look{"PauseDialog", "blue", "pause", 380};
        GameObject& root = frame(scene, o, look, term("Paused"), nullptr);
        GameObject& face = *root.find("panel");
        OkDialog& d = root.addComponent<OkDialog>();
        // Set only for the pause; the ordinary notice keeps the component's default.
        d.enableAd = false;
        d.okButton = Ref<Button>(answer(face, "OnOkClick", term("Resume"), ButtonKind::Go, 0));
        keep(DialogType::Pause, d);
    }
    return controller;
}

}  // namespace scenes
