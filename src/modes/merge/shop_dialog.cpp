/*
 * Sets the state of the shop's rows from what is unlocked and handles the purchases. While the
 * shop is shown, fixedUpdate refreshes the open page, so prices and buttons follow balances that
 * change behind it. Planes are bought through HomeController; airline levels are paid for and
 * unlocked here.
 */
#include "modes/merge/shop_dialog.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "config/player_prefs.hpp"
#include "config/sound.hpp"
#include "modes/merge/const.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_notice.hpp"
#include "modes/merge/panel.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "modes/merge/shop_items.hpp"
#include "modes/merge/tab_behaviour.hpp"

using Quintale::Utils;

void ShopDialog::ShowDialog() {
    if (TabBehaviour* t = tab.get()) t->SetCurrentTab(0);
    UpdatePlaneItems();
    UpdateAirlineItems();
}

void ShopDialog::fixedUpdate() {
    if (!merge_panel::isShown(&gameObject())) return;
    // Without a tab control the plane page is taken as the open one.
    if (tab && tab->GetCurrentTabIndex() != 0)
        UpdateAirlineItems();
    else
        UpdatePlaneItems();
}

void ShopDialog::UpdatePlaneItems() {
    const int unlocked = Utils::GetUnlockedPlane();
    // The first row is open from the start; the others stay one short of the unlocked level. With
    // level 5 unlocked, rows 0 to 3 are open.
    for (std::size_t i = 0; i < planeItems.size(); ++i)
        if (PlaneItem* row = planeItems[i].get())
            row->UpdatePlaneItem(i == 0 || static_cast<int>(i) < unlocked - 1);
}

void ShopDialog::UpdateAirlineItems() {
    const int a = Utils::GetUnlockedAirline();
    for (std::size_t k = 0; k < airlineItems.size(); ++k) {
        const int row = static_cast<int>(k);
        // Row k sells level k + 2. At airline level 3, rows 0 and 1 are owned, row 2 sells level 4
        // and the later ones are closed.
        if (AirlineItem* item = airlineItems[k].get())
            item->UpdateAirlineItem(row < a - 1    ? AirlineItem::Owned
                                    : row == a - 1 ? AirlineItem::ForSale
                                                   : AirlineItem::Closed);
    }
}

void ShopDialog::BuyPlaneClick(int index) {
    Sound::Play(Sound::Others::Buy, 1);
    // No price is checked or taken here. The rows are redrawn afterwards to show what the purchase
    // changed.
    if (HomeController* home = HomeController::instance->get()) home->CheckAndSpawnNewPlane(index, true);
    UpdatePlaneItems();
}

void ShopDialog::BuyAirline(int level) {
    Sound::Play(Sound::Others::Buy, 1);
    // Level 2 is the first one sold, so it has entry 0. The range is tested before the table is
    // read.
    const int entry = level - 2;
    if (entry < 0 || entry >= static_cast<int>(Const::AIRLINE_LEVEL_PRICES.size())) return;
    // Only the next level is for sale.
    if (level != Utils::GetUnlockedAirline() + 1) return;
    // The debit is the last test, so a refused purchase costs nothing.
    if (!CurrencyController::DebitBalance(1, static_cast<float>(Const::AIRLINE_LEVEL_PRICES[entry]))) {
        merge_notice::refuse(LocalizedTerms::not_enough_materials_());
        return;
    }
    Utils::SetUnlockedAirline(level);
    // Saved at once, with the payment and the new level both set.
    CPlayerPrefs::Save();
    UpdateAirlineItems();
    // The slot lights, the goal picture and the shown rate all depend on the airline level.
    if (HomeController* home = HomeController::instance->get())
        if (RunSlotManager* runway = home->slotManager.get()) runway->UpdateStartGoal();
}
