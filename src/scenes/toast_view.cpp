/*
 * Builds the toast as three nested objects: a root, a pill inside it and a text line inside the
 * pill. The root carries the animator, so both inner parts move and fade with it, and the Toast
 * component, which is handed references to the two inner transforms. A screen may afterwards shift
 * the root by name.
 */
#include "scenes/toast_view.hpp"

#include "config/toast.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/clip.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace {
constexpr float kPillHeight = 76;
constexpr float kRise = 28;
// Anchors count from the top, so 1 - 0.08 puts the toast's middle 92% of the way down.
constexpr float kFromBottom = 0.08f;  // of the screen's height: below the menus' buttons
constexpr float kWidth = 680;
}  // namespace

Toast& buildToast(GameObject& canvas) {
    GameObject& root = createUiObject("toast", canvas);
    theme::place(root, {0.5f, 1 - kFromBottom}, {kWidth, kPillHeight});

    GameObject& pill = createUiObject("background", root);
    theme::place(pill, {0.5f, 0.5f}, {200, kPillHeight});
    Image& face = pill.addComponent<Image>("ui/toast");
    face.slice = theme::kToastSlice;
    face.raycastTarget = false;  // a notice never stands in the way of a tap

    GameObject& line = createUiObject("message", pill);
    line.getComponent<RectTransform>()->stretch(Toast::kPillPadding / 2, 0, Toast::kPillPadding / 2, 4);
    Label& text = line.addComponent<Label>();
    text.style = theme::textStyle(theme::Text::Notice);

    // The fade ends at 0.18 s, before the move ends at 0.25 s, so the small overshoot of BackOut
    // is seen at full opacity.
    Clip rise = Clip(0.25f)
                    .fade({{0, 0}, {0.18f, 1, Ease::QuadOut}})
                    .move({{0, glm::vec3(0, kRise, 0)}, {0.25f, glm::vec3(0), Ease::BackOut}});
    Clip sink = Clip(0.3f)
                    .fade({{0, 1}, {0.3f, 0, Ease::QuadIn}})
                    .move({{0, glm::vec3(0)}, {0.3f, glm::vec3(0, kRise / 2, 0), Ease::QuadIn}});
    // A toast raised again while the last one sinks goes straight from "hide" to "show". No
    // transition leads back to "Idle".
    root.addComponent<Animator>(AnimatorBuilder()
                                    .state("Idle")
                                    .state("show", std::move(rise))
                                    .state("hide", std::move(sink))
                                    .when("show", true, "Idle", "show")
                                    .when("show", true, "hide", "show")
                                    .when("show", false, "show", "hide"));

    Toast& toast = root.addComponent<Toast>();
    toast.backgroundTransform = Ref<RectTransform>(pill.getComponent<RectTransform>());
    toast.messageTransform = Ref<RectTransform>(line.getComponent<RectTransform>());
    // Only the pill is switched off; the root stays active with its Animator and Toast.
    pill.setActive(false);
    return toast;
}

// The anchor is the lower edge, so the offset is negated to go up: 200 puts the middle 200 pixels
// above it. Without a toast nothing happens.
void raiseToast(GameObject& popups, float centreFromBottom) {
    if (GameObject* root = popups.find("toast"))
        theme::place(*root, {0.5f, 1}, {kWidth, kPillHeight}, {0, -centreFromBottom});
}

}  // namespace scenes
