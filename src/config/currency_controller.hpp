// The balances of the three currencies kept in the stored preferences: 0 the merge mode's coins,
// 1 its "speed", 2 the rubies that the other modes spend on relives and earn as rewards. Each
// balance has a lifetime total of its credits, and listeners hear of every change.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/signal.hpp"

#include <array>
#include <string>

class CurrencyController {
public:
    static constexpr int kCurrencyCount = 3;
    static inline const std::array<std::string, kCurrencyCount> CURRENCIES{"coin", "speed", "ruby"};
    static constexpr std::array<float, kCurrencyCount> DEFAULT_CURRENCIES{5000, 0, 0};

    static float GetBalance(int index);
    // Writes the balance and saves the preferences.
    static void SetBalance(int index, float value);
    static float GetTotalEarning(int index);
    static void SetTotalEarning(int index, float value);
    // Adds to the balance and its total, then tells the change listeners and the increase ones.
    static void CreditBalance(int index, float value);
    // False, changing nothing, when the balance is below `value`.
    static bool DebitBalance(int index, float value);

    static inline engine::ClassState<engine::Signal<>> onBalanceChanged{};
    static inline engine::ClassState<engine::Signal<float>> onBallanceIncreased{};
};
