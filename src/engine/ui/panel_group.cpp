/*
 * Moves a panel's drawn opacity towards the set one at a steady rate.
 */
#include "engine/ui/panel_group.hpp"

#include <algorithm>

namespace engine {

void PanelGroup::uiUpdate(float dt) {
    // A negative drawn_ means no update has run yet: the first takes alpha without a fade.
    if (drawn_ < 0 || fadeTime <= 0) {
        drawn_ = alpha;
        return;
    }
    const float step = dt / fadeTime;
    drawn_ = drawn_ < alpha ? std::min(alpha, drawn_ + step) : std::max(alpha, drawn_ - step);
}

}  // namespace engine
