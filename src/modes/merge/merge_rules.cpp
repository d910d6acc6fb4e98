/*
 * Computes the game's figures from plain arguments, keeping no state of its own. Most results pass
 * through saturate, directly or by way of roundHalfEven, so a formula may overshoot the integer
 * range and still give a usable number. Prices, experience and lap pay are cut towards zero, while
 * the per-second rates are rounded.
 */
#include "modes/merge/merge_rules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace merge_rules {

int saturate(double value) {
    // NaN fails every comparison below and would reach the cast, which is undefined for it. The
    // range checks come before the cast for the same reason.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(kIntMax)) return kIntMax;
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(std::trunc(value));
}

// 2.5 gives 2 and 3.5 gives 4 under the default rounding mode, which nearbyint follows.
int roundHalfEven(double value) { return saturate(std::nearbyint(value)); }

int defaultCoinPrice(int index) {
    const float price = std::pow(6.0f, static_cast<float>(index)) * static_cast<float>(BASE_PRICE);
    return saturate(price);
}

// Index 6 costs 1 and index 8 costs 4; below 6 the power is a fraction and is cut to 0.
int defaultRubyPrice(int index) { return saturate(std::pow(2.0f, static_cast<float>(index - 6))); }

// The cut drops fractions at each step: a price of 5 grown by 50 percent is 7.5 and becomes 7.
int nextCoinPrice(int price, float increasePercent) {
    const float grown = (increasePercent / 100.0f + 1.0f) * static_cast<float>(price);
    return saturate(grown);
}

// Added as a double, since an int addition could overflow near the top.
int nextRubyPrice(int price) { return saturate(static_cast<double>(price) + 2.0); }

int mergeExperience(int level) { return saturate(std::pow(1.5f, static_cast<float>(level))); }

int nextLevelThreshold(int threshold) { return saturate(2.0f * static_cast<float>(threshold)); }

Bonus levelBonus(int newLevel) {
    // The tables begin at level 2, so level 2 reads entry 0. Both are read with the same entry but
    // only the first one's size is checked, so they must be equally long.
    const int entry = newLevel - 2;
    if (entry >= 0 && entry < static_cast<int>(Const::LEVEL_BONUS.size()))
        return {Const::LEVEL_BONUS[entry], Const::LEVEL_BONUS_VALUE[entry]};
    // Past the table, odd levels give rubies and even ones coins: level 31 would give 62 rubies,
    // level 30 would give 250000 coins.
    if (newLevel % 2 != 0) return {BonusType::Ruby, saturate(2.0 * newLevel)};
    return {BonusType::Coin, saturate(10000.0 * newLevel - 50000.0)};
}

// A speed of 2 and earnings of 70 give 140 / 28 = 5 a second.
int earningPerSecond(float speed, int earnings) {
    return roundHalfEven(static_cast<double>(speed * static_cast<float>(earnings) / kLapLength));
}

float airlineFactor(int airlineLevel) {
    const int a = std::clamp(airlineLevel, 1, Const::MAX_AIRLINE);
    return Const::AIRLINE_INCREASE_PERCENT[a - 1];
}

int shownRate(int earningPerSec, int airlineLevel, bool speedX2) {
    const float f = speedX2 ? 2.0f : 1.0f;
    return roundHalfEven(
        static_cast<double>(f * airlineFactor(airlineLevel) * static_cast<float>(earningPerSec)));
}

int lapReward(int earnings, int airlineLevel) {
    return saturate(static_cast<double>(airlineFactor(airlineLevel) * static_cast<float>(earnings)));
}

int offlineEarning(float ratePercent, int seconds, int earningPerSec) {
    // The first factor is a double, so the whole product is computed in double and the two ints
    // are never multiplied as ints. At 50 percent, 200 seconds and a rate of 10 give 1000.
    return saturate(static_cast<double>(ratePercent) * seconds * earningPerSec / 100.0);
}

std::int64_t exchangeAmount(std::string_view text) {
    if (text.empty() || text == "-") return 0;
    std::int32_t value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" counts as 0 and not as 12.
    if (err != std::errc() || end != text.data() + text.size()) return 0;
    if (value == std::numeric_limits<std::int32_t>::min()) return 0;
    return value < 0 ? -static_cast<std::int64_t>(value) : value;
}

std::string remainingText(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::max(0.0, seconds));
    // 3725 seconds show as 02:05, the full hour being dropped by the remainder.
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

std::string trimNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first == std::string::npos) return text;
    const auto last = text.find_last_not_of(" \t\n\r");
    const std::string_view trimmed(text.data() + first, last - first + 1);
    double value = 0;
    const auto [end, err] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (err != std::errc() || end != trimmed.data() + trimmed.size()) return text;
    // 1234567 becomes 1.23M. Values under 1000, negative ones included, keep their original text.
    if (value >= 1e9) return fmt::format("{:.2f}B", value / 1e9);
    if (value >= 1e6) return fmt::format("{:.2f}M", value / 1e6);
    if (value >= 1e3) return fmt::format("{:.2f}K", value / 1e3);
    return text;
}

// With n = 5 there are two columns and three rows, the last holding one place. Place 0 lands at
// (-0.6, 1.2), and place 4, centred alone in its row, at (0, -1.2).
glm::vec3 gridPosition(int k, int n) {
    const int columns = n < 9 ? 2 : 3;
    const int rows = (n + columns - 1) / columns;
    const int lastRow = n - (n / columns) * columns;
    const int row = k / columns;
    const int column = k % columns;
    const int inRow = (row == rows - 1 && lastRow != 0) ? lastRow : columns;
    const float x = kPlaceSpacing * (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f);
    const float y = -kPlaceSpacing * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f);
    return {x, y, 0};
}

}  // namespace merge_rules
