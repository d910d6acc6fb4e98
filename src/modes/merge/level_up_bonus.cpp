/*
 * Turns a new player level into a bonus, shows it and hands it over once. ShowLevelUpBonus stores
 * the type and value and opens the claim; ClaimClick pays from those same fields, so the panel has
 * to be shown before a claim can pay. Extra places and slots are added both to the live scene and
 * to the stored counts, and the grid is saved before the panel closes.
 */
#include "modes/merge/level_up_bonus.hpp"

#include "config/currency_controller.hpp"
#include "config/sound.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"

using Quintale::Utils;

namespace {
void showIf(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->setActive(shown);
}
void placeAt(const engine::Ref<engine::GameObject>& o, float x) {
    if (engine::GameObject* g = o.get()) g->transform().setLocalPosition({x, 0, 0});
}
}  // namespace

void LevelUpBonus::ShowLevelUpBonus(int newLevel) {
    Sound::Play(Sound::Others::LevelUp, 1);
    const merge_rules::Bonus bonus = merge_rules::levelBonus(newLevel);
    type = bonus.type;
    value = bonus.value;
    claimed_ = false;
    // Both labels get the same number; which of them is seen depends on the items switched on
    // below.
    if (engine::Label* t = coinTxt.get()) t->setText(std::to_string(value));
    if (engine::Label* t = rubyTxt.get()) t->setText(std::to_string(value));
    if (engine::Label* t = levelTxt.get()) t->setText(std::to_string(newLevel));
    const bool places = type == BonusType::Park_Airline || type == BonusType::Park_Airline_Ruby;
    showIf(parkItem, places);
    showIf(airlineItem, places);
    showIf(coinItem, type == BonusType::Coin);
    showIf(rubyItem, type == BonusType::Ruby || type == BonusType::Park_Airline_Ruby);
    // Two items stand at -90 and 90. When rubies come on top, they move out to -180 and 180 to
    // leave room between them.
    placeAt(airlineItem, type == BonusType::Park_Airline ? -90.0f : -180.0f);
    placeAt(parkItem, type == BonusType::Park_Airline ? 90.0f : 180.0f);
}

void LevelUpBonus::ClaimClick() {
    HomeController* home = HomeController::instance->get();
    // A second tap while the panel closes must not pay twice.
    if (claimed_) {
        if (home) home->CloseBonus();
        return;
    }
    // Set before anything is paid, so a repeated tap ends in the branch above.
    claimed_ = true;
    if (type == BonusType::Park_Airline || type == BonusType::Park_Airline_Ruby) {
        if (home) {
            if (RunSlotManager* runway = home->slotManager.get()) {
                runway->SpawnASlot();
                runway->UpdatePosition();
                runway->UpdateState();
            }
            if (ParkingManager* grid = home->parkingManager.get()) {
                grid->SpawnNewPlace();
                grid->UpdatePlacePosition();
            }
        }
        // The stored counts grow even when the scene objects are missing;
        // ParkingManager::SpawnPlaces builds the grid from the stored number of places at the next
        // start.
        Utils::SetNumOfSlot(Utils::GetNumOfSlot() + 1);
        Utils::SetNumOfPlaces(Utils::GetNumOfPlaces() + 1);
    }
    if (type == BonusType::Ruby || type == BonusType::Park_Airline_Ruby)
        CurrencyController::CreditBalance(2, static_cast<float>(value));
    if (type == BonusType::Coin) CurrencyController::CreditBalance(0, static_cast<float>(value));
    if (home) {
        home->PlacesChanged();
        home->CloseBonus();
    }
}
