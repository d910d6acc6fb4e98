/*
 * Maps each value of the merge game to a key in the preferences and gives the default a new player
 * starts with. Nothing is cached here, so a getter sees what the last setter wrote, and callers
 * read a value again instead of holding their own copy. The setters do not call
 * CPlayerPrefs::Save; a caller that wants that does it itself, as ShopDialog::BuyAirline does. The
 * key texts are part of the save: under a renamed key the old value is no longer found and the
 * default comes back.
 */
#include "modes/merge/quintale_utils.hpp"

#include "config/player_prefs.hpp"
#include "config/utils.hpp"
#include "modes/merge/merge_rules.hpp"

namespace Quintale {

namespace {
// Coin and ruby prices have separate keys, so one index can hold both: index 3 uses plane_price_3
// and plane_price_ruby_3.
std::string priceKey(int index) { return "plane_price_" + std::to_string(index); }
std::string rubyPriceKey(int index) { return "plane_price_ruby_" + std::to_string(index); }
}  // namespace

int Utils::GetNumOfPlaces() { return CPlayerPrefs::GetInt("num_of_places", 4); }
void Utils::SetNumOfPlaces(int value) { CPlayerPrefs::SetInt("num_of_places", value); }
int Utils::GetNumOfSlot() { return CPlayerPrefs::GetInt("num_of_slot", 2); }
void Utils::SetNumOfSlot(int value) { CPlayerPrefs::SetInt("num_of_slot", value); }

// The default is worked out from the index, so a plane whose price was never stored still has one.
int Utils::GetPlanePrice(int index) {
    return CPlayerPrefs::GetInt(priceKey(index), merge_rules::defaultCoinPrice(index));
}
void Utils::SetPlanePrice(int index, int price) { CPlayerPrefs::SetInt(priceKey(index), price); }
int Utils::GetPlanePriceRuby(int index) {
    return CPlayerPrefs::GetInt(rubyPriceKey(index), merge_rules::defaultRubyPrice(index));
}
void Utils::SetPlanePriceRuby(int index, int price) { CPlayerPrefs::SetInt(rubyPriceKey(index), price); }
int Utils::GetCurrPlaneIndex() { return CPlayerPrefs::GetInt("curr_plane_index", 0); }

// Counts from 1, while plane indices and shop rows count from 0.
int Utils::GetUnlockedPlane() { return CPlayerPrefs::GetInt("unlocked_plane", 1); }
void Utils::SetUnlockedPlane(int value) { CPlayerPrefs::SetInt("unlocked_plane", value); }
// Level 1 is the start, with no airline bought; the first row of the shop sells level 2.
int Utils::GetUnlockedAirline() { return CPlayerPrefs::GetInt("unlocked_airline", 1); }
void Utils::SetUnlockedAirline(int value) { CPlayerPrefs::SetInt("unlocked_airline", value); }

int Utils::GetPlayerLevel() { return CPlayerPrefs::GetInt("player_level", 1); }
void Utils::SetPlayerLevel(int value) { CPlayerPrefs::SetInt("player_level", value); }
// The experience the current level needs. PlayerLevel raises it with each level gained.
int Utils::GetPassLevelPoint() { return CPlayerPrefs::GetInt("pass_level_point", 10); }
void Utils::SetPassLevelPoint(int value) { CPlayerPrefs::SetInt("pass_level_point", value); }
int Utils::GetEPoint() { return CPlayerPrefs::GetInt("e_point", 0); }
void Utils::SetEPoint(int value) { CPlayerPrefs::SetInt("e_point", value); }

int Utils::GetBuyedPlane() { return CPlayerPrefs::GetInt("buyed_plane", 0); }
void Utils::SetBuyedPlane(int value) { CPlayerPrefs::SetInt("buyed_plane", value); }
bool Utils::IsMergedPlane() { return CPlayerPrefs::GetBool("merged_plane", false); }
void Utils::SetMergedPlane(bool value) { CPlayerPrefs::SetBool("merged_plane", value); }
bool Utils::IsRunnedPlane() { return CPlayerPrefs::GetBool("runned_plane", false); }
void Utils::SetRunnedPlane(bool value) { CPlayerPrefs::SetBool("runned_plane", value); }
// This flag also ends the tutorial: IsGuideDone returns it.
bool Utils::IsReturnedPlane() { return CPlayerPrefs::GetBool("returned_plane", false); }
void Utils::SetReturnedPlane(bool value) { CPlayerPrefs::SetBool("returned_plane", value); }

double Utils::GetSpeedX2Time() { return CUtils::GetActionTime(kSpeedX2); }
void Utils::SetSpeedX2Time(double time) { CUtils::SetActionTime(kSpeedX2, time); }
// The end time itself no longer counts: with an end of 1000 the boost is on at 999.9 and off at
// 1000.
bool Utils::IsSpeedX2() { return CUtils::GetCurrentTime() < GetSpeedX2Time(); }

// The default is an empty save in the form SaveObject::fromJson reads, so a first start needs no
// special case.
std::string Utils::GetSavedPlanes() {
    return CPlayerPrefs::GetString(kSavedPlanes, R"({"listPlanes":[],"listBoxes":[]})");
}
void Utils::SetSavedPlanes(const std::string& json) { CPlayerPrefs::SetString(kSavedPlanes, json); }

bool Utils::IsMusicEnabled() { return CPlayerPrefs::GetBool("music_enabled", true); }
void Utils::SetMusicEnabled(bool value) { CPlayerPrefs::SetBool("music_enabled", value); }

}  // namespace Quintale
