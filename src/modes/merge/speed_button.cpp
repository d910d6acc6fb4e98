/*
 * Switches the speed x2 button between its icon and a countdown; showTime, set by
 * UpdateButtonState, lets fixedUpdate rewrite the countdown on each step.
 */
#include "modes/merge/speed_button.hpp"

#include "config/utils.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/quintale_utils.hpp"

#include <algorithm>

double SpeedButton::Remaining() {
    // The stored value is an end time, so a past one would give a negative rest without the clamp.
    return std::max(0.0, Quintale::Utils::GetSpeedX2Time() - CUtils::GetCurrentTime());
}

void SpeedButton::UpdateButtonState(bool show) {
    if (engine::GameObject* icon = speedIcon.get()) icon->setActive(!show);
    showTime = show;
    if (engine::Label* text = speedTimeTxt.get())
        text->setText(show ? merge_rules::remainingText(Remaining()) : "");
}

void SpeedButton::fixedUpdate() {
    if (!showTime) return;
    if (engine::Label* text = speedTimeTxt.get()) text->setText(merge_rules::remainingText(Remaining()));
}
