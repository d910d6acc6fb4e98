/*
 * Keeps balances and lifetime totals as floats in the preferences, under the currency's name and
 * "total_" plus that name. Crediting and debiting go through the getters and setters and then
 * signal listeners; the setters alone signal nothing.
 */
#include "config/currency_controller.hpp"

#include "config/player_prefs.hpp"
#include "engine/core/log.hpp"

namespace {
bool known(int index) {
    if (index >= 0 && index < CurrencyController::kCurrencyCount) return true;
    engine::Log::error(fmt::format("CurrencyController: no currency {}", index));
    return false;
}
}  // namespace

float CurrencyController::GetBalance(int index) {
    if (!known(index)) return 0;
    // Until a first write the default counts: 5000 for "coin", 0 for the others.
    return CPlayerPrefs::GetFloat(CURRENCIES[index], DEFAULT_CURRENCIES[index]);
}

void CurrencyController::SetBalance(int index, float value) {
    if (!known(index)) return;
    CPlayerPrefs::SetFloat(CURRENCIES[index], value);
    CPlayerPrefs::Save();
}

float CurrencyController::GetTotalEarning(int index) {
    if (!known(index)) return 0;
    return CPlayerPrefs::GetFloat("total_" + CURRENCIES[index], 0);
}

void CurrencyController::SetTotalEarning(int index, float value) {
    if (!known(index)) return;
    CPlayerPrefs::SetFloat("total_" + CURRENCIES[index], value);
}

void CurrencyController::CreditBalance(int index, float value) {
    if (!known(index)) return;
    // Both numbers are stored before any listener runs, so a listener reads the new ones. A first
    // credit of 200 coins gives a balance of 5200 and a total of 200.
    SetBalance(index, GetBalance(index) + value);
    SetTotalEarning(index, GetTotalEarning(index) + value);
    onBalanceChanged->invoke();
    onBallanceIncreased->invoke(value);
}

bool CurrencyController::DebitBalance(int index, float value) {
    if (!known(index)) return false;
    const float b = GetBalance(index);
    // Spending the exact balance is allowed and leaves 0.
    if (b < value) return false;
    SetBalance(index, b - value);
    onBalanceChanged->invoke();
    return true;
}
