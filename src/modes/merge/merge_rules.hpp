// The arithmetic of the merge game, apart from the objects that use it: prices and their growth,
// experience, level bonuses, earning rates, offline pay, the exchange input and the shown times.
// Every figure that could pass the 32-bit range stops at its top instead of wrapping.
#pragma once

#include "modes/merge/const.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace merge_rules {

inline constexpr int kIntMax = std::numeric_limits<std::int32_t>::max();
inline constexpr int BASE_PRICE = 50;
// A lap of the road is about this long, so a plane's shown rate is what it really earns.
inline constexpr float kLapLength = 28;

// Cut towards zero and held inside the 32-bit range.
int saturate(double value);
// Rounded to the nearest integer, a half going to the even neighbour.
int roundHalfEven(double value);

// 6^index x 50 in single precision, cut; from index 10 it is held at the top.
int defaultCoinPrice(int index);
// 2^(index - 6), cut.
int defaultRubyPrice(int index);
// After a coin purchase: (percent / 100 + 1) x price in single precision, cut.
int nextCoinPrice(int price, float increasePercent);
int nextRubyPrice(int price);

// Experience for merging two planes of level L: 1.5^L in single precision, cut.
int mergeExperience(int level);
// The threshold after a level-up: doubled, held at the top.
int nextLevelThreshold(int threshold);

struct Bonus {
    BonusType type;
    int value;
};
Bonus levelBonus(int newLevel);

// Coins a second of a plane on the runway, before the airline factor and speed x2.
int earningPerSecond(float speed, int earnings);
// What the runway shows: factor x airline x raw rate, rounded half to even.
int shownRate(int earningPerSec, int airlineLevel, bool speedX2);
// What one lap pays.
int lapReward(int earnings, int airlineLevel);
float airlineFactor(int airlineLevel);
// Coins offered for `seconds` away at the raw rate.
int offlineEarning(float ratePercent, int seconds, int earningPerSec);

// The exchange field's text as an amount: empty or "-" is 0, a negative number counts as its
// size, and anything that is no 32-bit integer counts as 0.
std::int64_t exchangeAmount(std::string_view text);
// "{minutes:02}:{seconds:02}" of a duration; whole hours are not shown.
std::string remainingText(double seconds);
// Large numbers shortened with K, M or B; other text as it is.
std::string trimNumber(const std::string& text);

// Where place k of n sits in the grid, relative to the grid's centre.
glm::vec3 gridPosition(int k, int n);
inline constexpr float kPlaceSpacing = 1.2f;

}  // namespace merge_rules
