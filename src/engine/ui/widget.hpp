// The base of everything the interface draws or that takes the pointer: images, labels and the
// controls. A widget draws into the screen rectangle that the layout gave its object, and the
// interface system hands it the pointer when it is the topmost target under the finger.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"
#include "engine/object/component.hpp"
#include "engine/render/painter.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class RectTransform;
class UiSystem;

// What drawing knows beside the painter: where, and the colour that press feedback lays over it.
struct DrawContext {
    Rect rect;
    Color tint = kWhite;
    float rotation = 0;  // degrees, counterclockwise
};

struct PointerEvent {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};  // since the last event of this press
};

class Widget : public Component {
public:
    // Whether the pointer can hit it. Text is not a target, so a label never covers its button.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The rectangle it was last laid out at, on screen; empty before the first layout.
    Rect screenRect() const;

    virtual void draw(Painter& /*painter*/, const DrawContext& /*at*/) {}
    // Called once a frame by the interface system, in real time, so that feedback moves while
    // the game is paused.
    virtual void uiUpdate(float /*dt*/) {}
    // Texts it shows now, for the test driver.
    virtual void shownTexts(std::vector<std::string>& /*out*/) const {}

    // Pointer handling: only widgets that say so receive presses; the others pass them up.
    virtual bool handlesPointer() const { return false; }
    virtual void pointerDown(const PointerEvent& /*e*/) {}
    virtual void pointerDrag(const PointerEvent& /*e*/) {}
    // `over` tells whether the pointer was released over this widget.
    virtual void pointerUp(const PointerEvent& /*e*/, bool /*over*/) {}
    // The press was taken over, by a scrolling list or by the object going away.
    virtual void pointerCancel() {}

private:
    friend class UiSystem;
    Rect laidOut_{};
};

// A component that places its object's children itself (grids, lists).
class LayoutGroup {
public:
    virtual ~LayoutGroup() = default;
    // Sets the children's rect transforms inside `own`, the object's laid-out rectangle. Returns
    // true when it changed the object's own size, which is then laid out again.
    virtual bool arrangeChildren(const Rect& own) = 0;
    // A clip for the children, in screen pixels; false when the children are not clipped.
    virtual bool clipRect(Rect& /*out*/) const { return false; }
};

}  // namespace engine
