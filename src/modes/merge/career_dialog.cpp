/*
 * Fills the statistics when the dialog is shown, then compares the double-speed state at each
 * fixed step and rewrites just the earning rate when it flips.
 */
#include "modes/merge/career_dialog.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "modes/merge/tab_behaviour.hpp"

#include <fmt/format.h>

#include <algorithm>

using Quintale::Utils;

void StatsInfo::UpdateInfo() {
    // Planes count from 1 and sprites from 0, so plane 3 takes sprite 2; an index outside the list
    // leaves the picture alone.
    const int index = Utils::GetUnlockedPlane() - 1;
    if (engine::Image* i = unlockedPlane.get();
        i && index >= 0 && index < static_cast<int>(planeSprites.size()))
        i->setSprite(planeSprites[index]);
    if (engine::Label* t = levelTxt.get())
        t->setText(LocalizedTerms::Get("Level") + " " + std::to_string(Utils::GetPlayerLevel()));
    if (engine::Label* t = totalEarningTxt.get())
        t->setText(fmt::format("{}", CurrencyController::GetTotalEarning(0)));
    showRate();
}

void StatsInfo::showRate() {
    // The rate is worked out from 0 when there is no live home controller or runway.
    int raw = 0;
    if (HomeController* home = HomeController::instance->get())
        if (RunSlotManager* runway = home->slotManager.get()) raw = runway->EarningPerSec();
    if (engine::Label* t = earningPerSecondTxt.get())
        t->setText(
            std::to_string(merge_rules::shownRate(raw, Utils::GetUnlockedAirline(), Utils::IsSpeedX2())));
}

void StatsInfo::fixedUpdate() {
    const bool now = Utils::IsSpeedX2();
    // The remembered state starts false, so a boost already running causes one rewrite on the
    // first step.
    if (now == hasSpeedX2) return;
    showRate();
    hasSpeedX2 = now;
}

void CareerDialog::ShowDialog() {
    if (TabBehaviour* t = tab.get()) t->SetCurrentTab(0);
    if (StatsInfo* s = statsInfo.get()) s->UpdateInfo();
}
