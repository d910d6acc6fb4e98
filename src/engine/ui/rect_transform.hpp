// Where an interface object sits on screen: anchors in its parent's rectangle, a pivot and a size,
// in logical screen pixels with x to the right and y down. The offset from the anchors is the
// object's local position (so moving or tweening an interface object moves it in pixels), and its
// local scale scales it about the pivot. The interface system lays every canvas out each frame.
#pragma once

#include "engine/core/rect.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

namespace engine {

class RectTransform : public Behaviour<RectTransform> {
public:
    // Anchors and pivot are fractions of the parent's rectangle and of this one, from the top left.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    // Size beyond the distance between the anchors: the size itself when both anchors meet.
    glm::vec2 sizeDelta{100, 100};

    // Offset of the pivot from the anchor point, in pixels (the object's local position).
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);

    // Common set-ups.
    RectTransform& anchor(glm::vec2 at) { return anchors(at, at); }
    RectTransform& anchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
        return *this;
    }
    RectTransform& setPivot(glm::vec2 p) {
        pivot = p;
        return *this;
    }
    RectTransform& size(glm::vec2 s) {
        sizeDelta = s;
        return *this;
    }
    RectTransform& at(glm::vec2 p) {
        setAnchoredPosition(p);
        return *this;
    }
    // Fills the parent, less the given margins.
    RectTransform& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // The laid-out rectangle before any scaling, in the parent's unscaled space.
    const Rect& layoutRect() const { return layout_; }
    // Where it is drawn on screen, with the scales of this object and its parents.
    const Rect& screenRect() const { return screen_; }
    // The size it was laid out at, without scale.
    glm::vec2 rectSize() const { return {layout_.w, layout_.h}; }

    // A multiplier on the scale that controls use for press feedback, so that animations of the
    // object's own scale are left alone.
    float feedbackScale = 1;

    // Lays this rectangle out in a parent rectangle; `parentOffset` and `parentScale` map the
    // parent's unscaled space to the screen.
    void layoutIn(const Rect& parent, glm::vec2 parentOffset, glm::vec2 parentScale);
    // A canvas covers the screen whatever its settings say.
    void layoutAsScreen(const Rect& screen);
    glm::vec2 screenOffset() const { return offset_; }
    glm::vec2 screenScale() const { return scale_; }

private:
    Rect layout_{};
    Rect screen_{};
    glm::vec2 offset_{0};
    glm::vec2 scale_{1};
};

}  // namespace engine
