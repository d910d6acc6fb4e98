/*
 * Prices an absence when the panel opens and pays that amount when it is claimed. The figure is
 * held in value between the two calls, so a change in the runway's rate after opening does not
 * alter the pay.
 */
#include "modes/merge/offline_earning.hpp"

#include "config/currency_controller.hpp"
#include "config/player_prefs.hpp"
#include "config/utils.hpp"
#include "modes/merge/config_controller.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "modes/merge/trim_number_text.hpp"

void OfflineEarning::ShowEarning(int time) {
    // Without a home or a runway the rate stays 0, and the claim then only closes the panel.
    int rate = 0;
    if (HomeController* home = HomeController::instance->get())
        if (RunSlotManager* runway = home->slotManager.get()) rate = runway->EarningPerSec();
    value = merge_rules::offlineEarning(ConfigController::Config().offlineEarningRate, time, rate);
    if (TrimNumberText* t = valueTxt.get()) t->SetText(std::to_string(value));
}

void OfflineEarning::ClaimClick() {
    const int pay = value;
    value = 0;
    if (pay > 0) {
        CurrencyController::CreditBalance(0, static_cast<float>(pay));
        // The absence is paid for: from now on only a new one counts.
        CUtils::SetActionTime(Quintale::Utils::kOfflineEarning);
        // Saves the new stamp together with the pay.
        CPlayerPrefs::Save();
    }
    if (HomeController* home = HomeController::instance->get()) home->CloseOffEarning();
}
