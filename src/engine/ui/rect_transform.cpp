/*
 * Turns anchors, pivot and size into an unscaled layout rectangle, and into an offset and scale
 * that map that space to the screen. Children are laid out inside the parent's unscaled rectangle
 * and are handed its mapping, so a parent has to be laid out before its children.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/object/game_object.hpp"

#include <algorithm>

namespace engine {

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()); }

void RectTransform::setAnchoredPosition(glm::vec2 p) {
    const glm::vec3 now = transform().localPosition();
    if (now.x == p.x && now.y == p.y) return;
    transform().setLocalPosition({p.x, p.y, now.z});
}

RectTransform& RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // stretch(10, 0, 30, 0) gives a sizeDelta.x of -40 and an x of -10, so in a parent 200 wide
    // the rectangle runs from 10 to 170.
    setAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
    return *this;
}

void RectTransform::layoutIn(const Rect& parent, glm::vec2 parentOffset, glm::vec2 parentScale) {
    const glm::vec2 pos(parent.x, parent.y), span(parent.w, parent.h);
    const glm::vec2 lo = pos + anchorMin * span;
    const glm::vec2 hi = pos + anchorMax * span;
    const glm::vec2 size = (hi - lo) + sizeDelta;
    const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition();
    const glm::vec2 origin = pivotAt - size * pivot;
    layout_ = Rect{origin.x, origin.y, size.x, size.y};

    // Press feedback shrinks about the centre, the object's own scale acts about the pivot, and
    // the parent's mapping takes the result to the screen.
    const glm::vec3 ls = transform().localScale();
    const glm::vec2 s(ls.x, ls.y);
    const glm::vec2 centre = origin + size * 0.5f;
    // A point p lands at offset_ + scale_ * p. With no other scaling, a 100 wide rectangle from 0
    // with a feedbackScale of 0.93 gets an offset of 3.5 and is drawn from 3.5 to 96.5.
    offset_ = parentOffset + parentScale * (s * centre * (1 - feedbackScale) + pivotAt * (glm::vec2(1) - s));
    scale_ = parentScale * s * feedbackScale;
    const glm::vec2 a = offset_ + scale_ * origin;
    const glm::vec2 b = offset_ + scale_ * (origin + size);
    // A negative scale swaps the corners, hence the smaller one as origin and the absolute size.
    screen_ = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::layoutAsScreen(const Rect& screen) {
    layout_ = screen_ = screen;
    offset_ = {0, 0};
    scale_ = {1, 1};
}

}  // namespace engine
