// The "help" scene, in landscape: a card for every mode with its picture, how it is played and
// the keys that play it.
#include "scenes/screens.hpp"

#include "config/localized_terms.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "scenes/mode_table.hpp"
#include "scenes/shell_screen.hpp"
#include "scenes/theme.hpp"
#include "shell/screens/help.hpp"

#include <string>
#include <vector>

namespace scenes {

using namespace engine;

namespace {

// Room for three key lines, the most keysOf gives: their centres fall at 52, 120 and 188, so the
// last cap ends at 214. A fourth would run off the card.
constexpr float kCardHeight = 236;
constexpr glm::vec2 kPicture{360, 180};
constexpr float kKeyHeight = 52;
constexpr Color kKeyFace = rgb(0xf7f9fc);
constexpr Color kKeyRim = rgb(0xb8c3d3);
constexpr Color kTitle = rgb(0x24543a);

// The keys stand side by side as alternatives for one action, and `what` names that action after
// them.
struct KeyLine {
    std::vector<std::string> keys;
    std::string what;
};

// A new Controls value needs its own case here, or its cards show no keys at all.
std::vector<KeyLine> keysOf(Controls controls) {
    switch (controls) {
        case Controls::Arena:
            return {{{"WASD", "←↑→↓"}, LocalizedTerms::Get("Steer")},
                    {{"Space"}, LocalizedTerms::Get("Run")}};
        case Controls::ArenaItems:
            return {{{"WASD", "←↑→↓"}, LocalizedTerms::Get("Steer")},
                    {{"Space"}, LocalizedTerms::Get("Run")},
                    {{"E"}, LocalizedTerms::Get("Use item")}};
        case Controls::Swipe: return {{{LocalizedTerms::Get("Mouse")}, LocalizedTerms::Get("Drag to steer")}};
        case Controls::Planes: return {{{LocalizedTerms::Get("Mouse")}, LocalizedTerms::Get("Drag a plane")}};
    }
    return {};
}

// A key cap: a light rounded face with a rim, the key's name on it.
float keyCap(GameObject& parent, const std::string& name, float x, float y) {
    // Grows with the name but is never narrower than it is high: "E" comes to 47 and is raised to
    // 52, "Space" gives 115. Characters are counted, not bytes, so the four arrows take 98
    // although they are 12 bytes in UTF-8.
    const float width = std::max(kKeyHeight, 30.0f + 17.0f * static_cast<float>(utf8Length(name)));
    GameObject& rim = createUiObject("key", parent);
    rim.getComponent<RectTransform>()
        ->anchor({0, 0})
        .setPivot({0, 0.5f})
        .size({width, kKeyHeight})
        .at({x, y});
    Image& edge = rim.addComponent<Image>();
    edge.tint = kKeyRim;
    edge.cornerRadius = 12;
    edge.raycastTarget = false;
    GameObject& face = createUiObject("face", rim);
    // The larger inset at the bottom lets more of the rim show there, so the cap looks raised.
    face.getComponent<RectTransform>()->stretch(3, 3, 3, 7);
    Image& top = face.addComponent<Image>();
    top.tint = kKeyFace;
    top.cornerRadius = 10;
    top.raycastTarget = false;
    Label& word = face.addComponent<Label>(name, 24, theme::kInk);
    word.style.bold = true;
    return width;
}

void modeCard(GameObject& list, const ModeLine& mode) {
    GameObject& card = theme::panel(list, mode.button, {1180, kCardHeight});
    card.getComponent<Image>()->raycastTarget = false;

    GameObject& art = createUiObject("picture", card);
    art.getComponent<RectTransform>()->anchor({0, 0.5f}).setPivot({0, 0.5f}).size(kPicture).at({28, 0});
    Image& picture = art.addComponent<Image>(mode.art);
    picture.raycastTarget = false;
    picture.preserveAspect = true;

    // Inset, picture and gap: 28 + 360 + 32 = 420. The labels are placed by their centres, hence
    // left + 180 for a width of 360; both texts run from 420 to 780, 12 short of the keys.
    const float left = 28 + kPicture.x + 32;
    Label& name = shell_screen::label(card, "name", mode.caption(), {0, 0}, {360, 56}, {left + 180, 50}, 38,
                                      kTitle, true);
    name.style.align = HAlign::Left;
    Label& how = shell_screen::label(card, "howTo", LocalizedTerms::Get(mode.howTo), {0, 0}, {360, 130},
                                     {left + 180, 146}, 28, theme::kInkSoft);
    how.style.wrap = true;
    how.style.align = HAlign::Left;

    // The keys, one line each, in the card's right part.
    const float keysLeft = left + 372;
    const auto lines = keysOf(mode.controls);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = 52 + static_cast<float>(i) * (kKeyHeight + 16);
        float x = keysLeft;
        // Each cap moves x on by its width and a gap of 10, so the word follows the last cap.
        // "WASD" and the arrows take x from 792 to 1008, and the word then ends at 1158, inside
        // the 1180 of the card.
        for (const std::string& key : lines[i].keys) x += keyCap(card, key, x, y) + 10;
        Label& what =
            shell_screen::label(card, "what", lines[i].what, {0, 0}, {150, 44}, {x + 75, y}, 26, theme::kInk);
        what.style.align = HAlign::Left;
    }
}

}  // namespace

// The Help component is added before the back button because the button's callback calls it. The
// callback refers to the component on the canvas, not to a local, so it outlives this function.
void buildHelpScene(Scene& scene) {
    GameObject& canvas = shell_screen::begin(scene, "HelpCanvas", LocalizedTerms::Get("Help"));
    Help& screen = canvas.addComponent<Help>();
    shell_screen::backButton(canvas, screen, [&screen] { screen.jumpBackMain(); });

    GameObject& cards = createUiObject("modes", canvas);
    cards.getComponent<RectTransform>()->stretch(30, shell_screen::kTitleBand - 4, 30, 0);
    ScrollList& list = cards.addComponent<ScrollList>();
    list.spacing = 18;
    list.padding = {10, 10, 10, 24};
    for (const ModeLine& mode : modeLines()) modeCard(cards, mode);
    shell_screen::end(scene);
}

}  // namespace scenes
