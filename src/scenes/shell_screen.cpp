/*
 * Lays out the frame shared by the small screens and offers short helpers for filling it. A screen
 * calls begin first and puts its back button and content on the canvas that it returns, then calls
 * end, which adds the popups and the loading cover. The title and the back button take their
 * height from the same row calculation, so they stay level in both orientations.
 */
#include "scenes/shell_screen.hpp"

#include "config/my_button.hpp"
#include "config/status_line.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/loading_cover.hpp"
#include "scenes/scenes.hpp"
#include "scenes/services.hpp"
#include "scenes/theme.hpp"

namespace scenes::shell_screen {

using namespace engine;

namespace {
constexpr Color kField = rgb(0xa9dbb0);
constexpr Color kFieldLine = rgba(0x8fcb98b0);
constexpr Color kTitle = rgb(0x24543a);
constexpr float kHeadingHeight = 70;

bool upright(const Scene& scene) { return orientationOf(scene.name()) == Orientation::Portrait; }
// The reference size in interface units for each orientation, needed to ask the status line where
// its band lies.
glm::vec2 screenOf(const Scene& scene) {
    return upright(scene) ? glm::vec2(720, 1280) : glm::vec2(1280, 720);
}
}  // namespace

float titleBand(const Scene& scene) { return upright(scene) ? kUprightTitleBand : kTitleBand; }

// Halfway between the lower end of the status line's band and the end of the title band. Were the
// status band to end at 60 on a landscape screen, the row would lie at (60 + 150) / 2 = 105.
float headingRow(const Scene& scene) {
    const engine::Rect notice = StatusLine::bandRect(screenOf(scene));
    return (notice.y + notice.h + titleBand(scene)) / 2;
}

GameObject& begin(Scene& scene, const std::string& canvasName, const std::string& heading) {
    GameObject& cam = scene.create("Main Camera");
    Camera& camera = cam.addComponent<Camera>();
    camera.background = kField;
    cam.transform().setPosition({0, 0, -10});

    GameObject& canvas = theme::canvas(scene, canvasName);
    // Soft diagonal stripes, as on the other calm screens.
    for (int i = 1; i < 10; ++i) {
        GameObject& stripe = createUiObject("stripe", canvas);
        // Both anchors share one x, so the stripe runs the full height at a tenth of the width and
        // its own width is the plain 6; i from 1 to 9 leaves the two borders free.
        stripe.getComponent<RectTransform>()->anchors({i / 10.0f, 0}, {i / 10.0f, 1}).size({6, 0});
        Image& line = stripe.addComponent<Image>();
        line.tint = kFieldLine;
        line.raycastTarget = false;
    }
    // The name stands between the status line's rows and the end of the band, beside the back
    // button, so that a notice never touches either.
    GameObject& title = createUiObject("title", canvas);
    // The anchors span the width, so a negative size is what is left free: 24 + 68 + 16 = 108 on
    // each side, or 1064 for the title on a canvas 1280 wide. The pivot in the middle lets the
    // row's height be used as it is.
    title.getComponent<RectTransform>()
        ->anchors({0, 0}, {1, 0})
        .setPivot({0.5f, 0.5f})
        .size({-2 * (kCornerEdge + kCornerButton + 16), kHeadingHeight})
        .at({0, headingRow(scene)});
    Label& name = title.addComponent<Label>(heading);
    name.style = theme::textStyle(theme::Text::Heading);
    name.style.size = 56;
    name.style.fit = true;
    name.style.color = kTitle;
    name.style.outline = theme::kLight;
    name.style.outlineWidth = 4;
    return canvas;
}

// The canvas must already belong to its scene, since the heading row is worked out from that
// scene's name.
Button& backButton(GameObject& canvas, Component& owner, std::function<void()> back) {
    GameObject& badge = theme::badge(canvas, "blue", "back");
    badge.setName("jumpBackMain");
    // The pivot is the centre, so half the button is added to the edge distance: 24 + 34 = 58 from
    // the left.
    badge.getComponent<RectTransform>()
        ->anchor({0, 0})
        .setPivot({0.5f, 0.5f})
        .size({kCornerButton, kCornerButton})
        .at({kCornerEdge + kCornerButton / 2, headingRow(canvas.scene())});
    // The badge's image is what a tap has to hit for the button to answer.
    badge.getComponent<Image>()->raycastTarget = true;
    Button& b = badge.addComponent<Button>();
    badge.addComponent<MyButton>();
    b.bindKey("Escape");
    b.onClick.add(owner, std::move(back));
    return b;
}

// Asks for the services without music, so a shell screen makes no music manager of its own.
void end(Scene& scene) {
    buildSceneServices(scene, false);
    buildLoadingCover(scene);
}

// The size goes to the panel and again to the placing, which sets it together with the anchor. The
// card itself lets taps through, so a control on it needs a target of its own.
GameObject& card(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    GameObject& o = theme::panel(parent, std::move(name), size);
    theme::place(o, anchor, size, offset);
    o.getComponent<Image>()->raycastTarget = false;
    return o;
}

Label& label(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 size,
             glm::vec2 offset, float fontSize, Color colour, bool bold) {
    return theme::label(parent, std::move(name), std::move(text), anchor, size, offset, fontSize, colour,
                        bold);
}

// Hands back the object rather than the picture component, so that callers can place or fill it
// further.
GameObject& picture(GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 offset) {
    return theme::picture(parent, std::move(name), std::move(sprite), anchor, size, offset).gameObject();
}

}  // namespace scenes::shell_screen
