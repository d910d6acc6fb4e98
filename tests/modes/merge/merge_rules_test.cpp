// The arithmetic of the merge game: prices, experience, bonuses, rates, offline pay, the exchange
// field, shown times and the grid, with the figures that must stop at the top of the 32-bit range.
#include "modes/merge/merge_rules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace merge_rules;
constexpr int kTop = std::numeric_limits<int>::max();

TEST(MergeRules, PricesStartFromTheirFormulasAndStopAtTheTop) {
    struct Case {
        int index, coins;
    };
    for (Case c : {Case{0, 50}, {1, 300}, {2, 1800}, {9, 503884800}, {10, kTop}, {11, kTop}})
        EXPECT_EQ(defaultCoinPrice(c.index), c.coins) << c.index;
    EXPECT_EQ(defaultRubyPrice(8), 4);
    EXPECT_EQ(defaultRubyPrice(9), 8);
    EXPECT_EQ(defaultRubyPrice(10), 16);

    // 10 percent a purchase: 50, 55, 60, 66.
    int p = 50;
    for (int expected : {55, 60, 66}) EXPECT_EQ(p = nextCoinPrice(p, 10), expected);
    // A price near the top grows into the top, never round to a negative one.
    EXPECT_EQ(nextCoinPrice(2000000000, 10), kTop);
    EXPECT_EQ(nextCoinPrice(kTop, 10), kTop);
    EXPECT_EQ(nextRubyPrice(kTop - 1), kTop);
    EXPECT_EQ(nextRubyPrice(4), 6);
}

TEST(MergeRules, ExperienceAndLevelsFollowTheirTables) {
    const int merge[] = {1, 2, 3, 5, 7, 11, 17, 25, 38, 57, 86, 129};
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(mergeExperience(level), merge[level - 1]) << level;
    EXPECT_EQ(nextLevelThreshold(10), 20);
    EXPECT_EQ(nextLevelThreshold(1 << 30), kTop);
    EXPECT_EQ(nextLevelThreshold(kTop), kTop);

    struct Case {
        int level;
        BonusType type;
        int value;
    };
    for (Case c : {Case{2, BonusType::Park_Airline, 1},
                   {3, BonusType::Coin, 1000},
                   {7, BonusType::Park_Airline_Ruby, 5},
                   {21, BonusType::Park_Airline_Ruby, 30},
                   {22, BonusType::Coin, 10000 * 22 - 50000},
                   {23, BonusType::Ruby, 46}}) {
        const Bonus b = levelBonus(c.level);
        EXPECT_EQ(b.type, c.type) << c.level;
        EXPECT_EQ(b.value, c.value) << c.level;
    }
}

TEST(MergeRules, RatesLapsAndOfflinePay) {
    EXPECT_EQ(earningPerSecond(7, 8), 2);
    EXPECT_EQ(shownRate(2, 4, false), 3);
    EXPECT_EQ(shownRate(2, 4, true), 6);
    EXPECT_EQ(lapReward(25, 1), 25);
    EXPECT_EQ(lapReward(25, 4), 37);
    EXPECT_EQ(offlineEarning(50, 3600, 10), 18000);
    // The product is taken in floating point: no wrap-around, held at the top.
    EXPECT_EQ(offlineEarning(50, 86400 * 30, 1000000), kTop);
}

TEST(MergeRules, TheExchangeFieldReadsOnlyThirtyTwoBitIntegers) {
    struct Case {
        const char* text;
        std::int64_t amount;
    };
    for (Case c : {Case{"", 0},
                   {"-", 0},
                   {"-3", 3},
                   {"12", 12},
                   {"2147483647", 2147483647},
                   {"2147483648", 0},
                   {"99999999999", 0},
                   {"-2147483648", 0},
                   {"1.5", 0},
                   {"abc", 0},
                   {"7a", 0},
                   {" 4", 0}})
        EXPECT_EQ(exchangeAmount(c.text), c.amount) << '"' << c.text << '"';
}

TEST(MergeRules, TimesAndLargeNumbersAsShown) {
    EXPECT_EQ(remainingText(3725), "02:05");
    EXPECT_EQ(remainingText(120), "02:00");
    EXPECT_EQ(remainingText(-5), "00:00");
    EXPECT_EQ(trimNumber("999"), "999");
    EXPECT_EQ(trimNumber("1500"), "1.50K");
    EXPECT_EQ(trimNumber(" 2500000 "), "2.50M");
    EXPECT_EQ(trimNumber("3000000000"), "3.00B");
    EXPECT_EQ(trimNumber("OWNED"), "OWNED");
}

TEST(MergeRules, TheGridCentresEachRow) {
    const glm::vec3 four[] = {{-0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, {-0.6f, -0.6f, 0}, {0.6f, -0.6f, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(gridPosition(k, 4).x, four[k].x) << k;
        EXPECT_FLOAT_EQ(gridPosition(k, 4).y, four[k].y) << k;
    }
    // Five places: the last row holds one, in the middle.
    EXPECT_FLOAT_EQ(gridPosition(4, 5).x, 0);
    EXPECT_FLOAT_EQ(gridPosition(4, 5).y, -1.2f);
    // Nine places: three columns and three rows; twelve: four rows of three.
    EXPECT_FLOAT_EQ(gridPosition(2, 9).x, 1.2f);
    EXPECT_FLOAT_EQ(gridPosition(8, 9).y, -1.2f);
    EXPECT_FLOAT_EQ(gridPosition(11, 12).y, -1.8f);
}

}  // namespace
