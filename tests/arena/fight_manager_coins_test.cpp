// The coins of a classic or limit match, and the gold message on the text line.
#include "match_fixture.hpp"

#include "config/game_config.hpp"

namespace {

struct FightManagerCoins : arenatest::MatchFixture {};

// From 50 on, the length adds one coin and one more for each doubling: 50 to 99 gives 1, 100 to
// 199 gives 2, 200 to 399 gives 3, and 10000, which is 200 times 50 and so past seven doublings,
// gives 8. The kills are added on top, so 100 long with 3 kills is 2 + 3 = 5.
TEST_F(FightManagerCoins, BelowFiftyTheCountIsTheKillsAndAboveItGrowsWithEachDoubling) {
    struct Case {
        int length, kills, coins;
    };
    // Below 50 the length term is 0, never the logarithm of 0.
    for (const Case& c :
         {Case{18, 0, 0}, Case{49, 3, 3}, Case{0, 2, 2}, Case{50, 3, 4}, Case{99, 0, 1}, Case{100, 3, 5},
          Case{199, 0, 2}, Case{200, 0, 3}, Case{399, 1, 4}, Case{400, 0, 4}, Case{10000, 0, 8}})
        EXPECT_EQ(FightManager::coinCount(c.length, c.kills), c.coins) << c.length << " long, " << c.kills;
}

TEST_F(FightManagerCoins, EachRiseOfTheCountShowsGoldOnceOnTheLine) {
    FightManager::mode = GameConfig::classicMode;
    startMatch();
    engine::GameObject& me = snake(49, "me");
    FightManager::playerHeadAll = engine::Ref<engine::GameObject>(me);
    FightManager::kill = 3;
    // The count jumps from 0 to 3 in one frame and still shows a single +1: the message marks a
    // rise, not its size.
    frames(1);
    EXPECT_EQ(FightManager::collectGoldNum, 3);
    EXPECT_EQ(fm->collectGoldNumLabel->text(), "3");
    EXPECT_EQ(fm->simpleTextLabel->text(), "Gold  +1");
    EXPECT_TRUE(fm->jinBiSprite->activeSelf()) << "the coin pops";
    seconds(1.5f);
    EXPECT_FALSE(fm->jinBiSprite->activeSelf()) << "and goes again";

    fm->simpleTextLabel->setText("");
    frames(3);
    EXPECT_EQ(fm->simpleTextLabel->text(), "") << "no rise, no message";

    // One segment more reaches 50, so the count goes from 0 + 3 to 1 + 3.
    setLength(me, 50);
    frames(1);
    EXPECT_EQ(FightManager::collectGoldNum, 4);
    EXPECT_EQ(fm->simpleTextLabel->text(), "Gold  +1");
    setLength(me, 100);
    frames(1);
    EXPECT_EQ(FightManager::collectGoldNum, 5);
    EXPECT_EQ(fm->simpleTextLabel->text(), "Gold  +1") << "a repeat of the newest line is not added";
    EXPECT_EQ(fm->lengthLabel->text(), "100");
    EXPECT_EQ(fm->killLabel->text(), "3");
}

}  // namespace
