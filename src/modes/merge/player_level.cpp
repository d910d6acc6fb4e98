/*
 * Adds experience to the stored total, turns a full bar into a level and redraws the bar. The
 * values live in the preferences, not in this object, so start rebuilds label and bar from there.
 * UpdateProgress is the entry point and calls LevelUp, which changes the level but leaves
 * experience and threshold to its caller.
 */
#include "modes/merge/player_level.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/quintale_utils.hpp"

#include <algorithm>

using Quintale::Utils;

void PlayerLevel::start() {
    if (engine::Label* t = levelTxt.get()) t->setText(std::to_string(Utils::GetPlayerLevel()));
    // Adding zero points draws the bar from the stored values.
    UpdateProgress(0);
}

void PlayerLevel::UpdateProgress(int point) {
    // Summed in 64 bits, because two large int values could overflow before saturate sees them.
    const std::int64_t sum = static_cast<std::int64_t>(Utils::GetEPoint()) + point;
    int t = merge_rules::saturate(static_cast<double>(sum));
    const int b = Utils::GetPassLevelPoint();
    // The old threshold b is kept, as the stored one is replaced before the subtraction. With 8
    // points stored, 5 gained and a threshold of 10, the level rises and 3 points carry over
    // towards 20.
    if (t >= b) {
        LevelUp();
        Utils::SetPassLevelPoint(merge_rules::nextLevelThreshold(b));
        t -= b;
    }
    Utils::SetEPoint(t);
    // At least 1, so that a stored zero cannot cause a division by zero.
    const int threshold = std::max(1, Utils::GetPassLevelPoint());
    if (engine::RectTransform* bar = levelProgress.get())
        bar->size({static_cast<float>(t) / static_cast<float>(threshold) * fullSize.x, fullSize.y});
}

void PlayerLevel::LevelUp() {
    const int newLevel = Utils::GetPlayerLevel() + 1;
    // The bonus is offered before the new level is stored, so GetPlayerLevel still gives the old
    // level during this call; the new one is passed in.
    if (HomeController* home = HomeController::instance->get()) home->ShowLevelBonus(newLevel);
    Utils::SetPlayerLevel(newLevel);
    if (engine::Label* t = levelTxt.get()) t->setText(std::to_string(newLevel));
}
