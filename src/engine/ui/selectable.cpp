/*
 * Eases a control between rest and pressed, and derives its tint and press scale from that one
 * value.
 */
#include "engine/ui/selectable.hpp"

#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace engine {

Color Selectable::feedbackTint(bool enabledHere) const {
    // enabledHere carries the setting of the panels above; either switch greys the control.
    if (!interactable || !enabledHere) return Color(0.72f, 0.72f, 0.72f, 0.85f);
    const float k = 1 - (1 - kPressedShade) * feedback_;
    return Color(k, k, k, 1);
}

void Selectable::uiUpdate(float dt) {
    const float target = pressed_ ? 1.0f : 0.0f;
    if (feedback_ == target) return;
    const float step = dt / kFeedbackTime;
    feedback_ = feedback_ < target ? std::min(target, feedback_ + step) : std::max(target, feedback_ - step);
    // Halfway, at a feedback_ of 0.5, the scale is 0.965 and the shade 0.9.
    if (RectTransform* rt = rectTransform()) rt->feedbackScale = 1 - (1 - kPressedScale) * feedback_;
}

}  // namespace engine
