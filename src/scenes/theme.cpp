/*
 * Builds the themed interface pieces that screens are put together from: captions, buttons,
 * panels, badges, pictures, a canvas and the pop animation for panels. The builders that take a
 * parent create an object under it, give it a rectangle and graphics, and return a reference the
 * caller can go on adjusting. Larger pieces reuse smaller ones: a button gets its caption from
 * text(), which takes its look from textStyle(), and a badge button is a badge altered afterwards.
 * No state is kept here between calls.
 */
#include "scenes/theme.hpp"

#include "config/my_button.hpp"
#include "engine/anim/clip.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace scenes::theme {

using namespace engine;

namespace {
constexpr float kCaptionPerHeight = 0.42f;
}  // namespace

// Each case sets only what differs from a default TextStyle, so a kind without a case would come
// back with the plain defaults.
TextStyle textStyle(Text kind) {
    TextStyle s;
    switch (kind) {
        case Text::Title:
            s.size = 46;
            s.bold = true;
            s.color = kInk;
            break;
        case Text::Body:
            s.size = 32;
            s.color = kInkSoft;
            s.wrap = true;
            break;
        case Text::Caption:
            s.size = 40;
            s.bold = true;
            s.color = kLight;
            s.outline = kGreenRim;
            s.outlineWidth = 3;
            break;
        case Text::Notice:
            s.size = 32;
            s.bold = true;
            s.color = kLight;
            break;
        case Text::Heading:
            s.size = 84;
            s.bold = true;
            s.color = kInk;
            break;
    }
    return s;
}

// The label stretches over its whole parent, so the parent's size decides the room the words get;
// label() is the one that takes its own anchor and size.
Label& text(GameObject& parent, std::string name, std::string content, Text kind) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->stretch();
    Label& label = o.addComponent<Label>();
    label.style = textStyle(kind);
    label.setText(std::move(content));
    return label;
}

// The kind's numeric value indexes both tables below, so their entries must stay in the order of
// the ButtonKind enumerators, and a new kind needs an entry in each.
Button& button(GameObject& parent, std::string name, std::string caption, ButtonKind kind, glm::vec2 size) {
    static constexpr const char* kSprites[] = {"ui/button_green", "ui/button_blue", "ui/button_red"};
    static constexpr Color kRims[] = {kGreenRim, kBlueRim, kRedRim};
    const auto k = static_cast<std::size_t>(kind);

    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->size(size);
    Image& face = o.addComponent<Image>(kSprites[k]);
    face.slice = kButtonSlice;
    Button& b = o.addComponent<Button>();
    o.addComponent<MyButton>();

    Label& word = text(o, "caption", std::move(caption), Text::Caption);
    // These replace the green rim and size 40 that the Caption style has just set. The size
    // follows the button's height: 100 high gives round(100 * 0.42) = 42.
    word.style.outline = kRims[k];
    word.style.size = std::round(size.y * kCaptionPerHeight);
    // Keep the word off the rounded ends and a little above the face's lower rim.
    word.gameObject().getComponent<RectTransform>()->stretch(18, 4, 18, 10);
    return b;
}

GameObject& panel(GameObject& parent, std::string name, glm::vec2 size) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->size(size);
    Image& face = o.addComponent<Image>("ui/panel");
    face.slice = kPanelSlice;
    return o;
}

GameObject& badge(GameObject& parent, const std::string& colour, const std::string& mark) {
    GameObject& o = createUiObject("badge", parent);
    o.getComponent<RectTransform>()->size({kBadgeSize, kBadgeSize});
    Image& disc = o.addComponent<Image>("ui/badge_" + colour);
    // Neither the disc nor its mark takes pointer hits, so a plain badge does not block what lies
    // beneath it.
    disc.raycastTarget = false;
    GameObject& m = createUiObject("mark", o);
    m.getComponent<RectTransform>()->size({kBadgeSize * 0.52f, kBadgeSize * 0.52f});
    Image& sign = m.addComponent<Image>("ui/mark_" + mark);
    sign.raycastTarget = false;
    sign.preserveAspect = true;
    return o;
}

Button& badgeButton(GameObject& parent, std::string name, const std::string& colour, const std::string& mark,
                    float size) {
    // badge() fixes its own name, sizes and hit setting, so each is overridden here. The mark is
    // found by its child name, which must stay "mark" in badge(), as the result is used without a
    // null check. A size of 100 gives a mark of 52.
    GameObject& o = badge(parent, colour, mark);
    o.setName(std::move(name));
    o.getComponent<RectTransform>()->size({size, size});
    o.find("mark")->getComponent<RectTransform>()->size({size * 0.52f, size * 0.52f});
    // Only the disc is turned back on for hits; the mark stays off, so a press on it reaches the
    // disc that carries the button.
    o.getComponent<Image>()->raycastTarget = true;
    Button& b = o.addComponent<Button>();
    o.addComponent<MyButton>();
    return b;
}

GameObject& shade(GameObject& parent) {
    GameObject& o = createUiObject("shade", parent);
    o.getComponent<RectTransform>()->stretch();
    o.addComponent<Image>().tint = kShade;
    return o;
}

GameObject& canvas(Scene& scene, std::string name, int sortOrder) {
    GameObject& o = scene.create(std::move(name));
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
}

// With the pivot in the middle, the offset runs from the anchor to the object's centre, whatever
// its size. The object must already have a RectTransform.
void place(GameObject& o, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    o.getComponent<RectTransform>()->anchor(anchor).setPivot({0.5f, 0.5f}).size(size).at(offset);
}

Label& label(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 size,
             glm::vec2 offset, float fontSize, Color colour, bool bold) {
    GameObject& o = createUiObject(std::move(name), parent);
    place(o, anchor, size, offset);
    Label& l = o.addComponent<Label>(std::move(text), fontSize, colour);
    l.style.bold = bold;
    return l;
}

Image& picture(GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 offset) {
    GameObject& o = createUiObject(std::move(name), parent);
    place(o, anchor, size, offset);
    Image& image = o.addComponent<Image>(std::move(sprite));
    image.raycastTarget = false;
    // The given size is a box the sprite is fitted into, so art of other proportions is not
    // distorted.
    image.preserveAspect = true;
    return image;
}

// The fade names no path, while the scaling goes to the child at panelPath, so a backdrop outside
// that child fades without changing size.
AnimatorBuilder popAnimator(const std::string& panelPath) {
    // Opacity is full at 0.16 s, just before the panel peaks at 1.05 times its size at 0.18 s, and
    // it settles to 1 by 0.3 s.
    Clip show = Clip(0.3f)
                    .fade({{0, 0}, {0.16f, 1, Ease::QuadOut}})
                    .scale(panelPath, {{0, 0.8f}, {0.18f, 1.05f, Ease::QuadOut}, {0.3f, 1, Ease::QuadInOut}});
    // Fade and shrink both end at kHideSeconds, which must stay above 0.06 to keep the scale keys
    // in time order.
    Clip hide =
        Clip(kHideSeconds)
            .fade({{0, 1}, {kHideSeconds, 0, Ease::QuadIn}})
            .scale(panelPath, {{0, 1}, {0.06f, 1.04f, Ease::QuadOut}, {kHideSeconds, 0.82f, Ease::QuadIn}});
    // Both triggers start from any state, so a hide can cut a show short and the reverse. Show
    // returns to Idle when done; hide has no such step, so the panel is not sent back to Idle
    // after fading out.
    return AnimatorBuilder()
        .state("Idle")
        .state("show", std::move(show))
        .state("hide", std::move(hide))
        .trigger("show", std::string(kAnyState), "show")
        .after("show", "Idle")
        .trigger("hide", std::string(kAnyState), "hide");
}

}  // namespace scenes::theme
