// The Royale timeline, the closing zone and its hurt, the end of the match and the player's place,
// on the real fight world with the director running from the scene's start.
#include "royale_world.hpp"

#include "engine/core/time.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using royale_test::RoyaleWorld;

TEST_F(RoyaleWorld, EachStateIsEnteredAtTheStartOfItsWindow) {
    RoyaleSpawn& d = director();
    struct Case {
        float clock;
        int state;
    };
    const std::set<int> stops = {RoyaleSpawn::EndPoision1, RoyaleSpawn::EndPoision2, RoyaleSpawn::EndPoision3,
                                 RoyaleSpawn::EndPoision4};
    // In order, as the match clock runs: each state at the first step inside its window.
    const Case cases[] = {
        {0.05f, RoyaleSpawn::GameBegin},     {14.9f, RoyaleSpawn::GameBegin},
        {15, RoyaleSpawn::GenItem1},         {30, RoyaleSpawn::MenitonPoision1},
        {35, RoyaleSpawn::BeginPoision1},    {50, RoyaleSpawn::EndPoision1},
        {65, RoyaleSpawn::GenItem2},         {80, RoyaleSpawn::MentionPoision2},
        {85, RoyaleSpawn::BeginPoision2},    {100, RoyaleSpawn::EndPoision2},
        {115, RoyaleSpawn::MentionPoision3}, {120, RoyaleSpawn::BeginPoision3},
        {135, RoyaleSpawn::EndPoision3},     {150, RoyaleSpawn::MentionPoision4},
        {155, RoyaleSpawn::BeginPoision4},   {170, RoyaleSpawn::EndPoision4},
        {1199.9f, RoyaleSpawn::EndPoision4}, {1200, RoyaleSpawn::Timeout},
    };
    for (const Case& c : cases) {
        d.fProcessTime = c.clock;
        d.checkProcessState();
        EXPECT_EQ(d.pState, c.state) << "at " << c.clock;
        // Every spread's end says so, the second's too.
        if (stops.count(c.state) && c.clock < 1000) {
            EXPECT_EQ(newestMessage(), "Danger zone stopped spreading");
        }
    }
    EXPECT_EQ(RoyaleSpawn::iPoisonTurn, 4);
    EXPECT_EQ(RoyaleSpawn::fTarPoisonRadius, 1.28f);
    EXPECT_EQ(RoyaleSpawn::vTarPoisonCenter.get(), d.arrCenterPath[3]);
}

TEST_F(RoyaleWorld, TheZoneAnnouncesThenClosesOnTheFirstCircleAndHurtsOutsideIt) {
    RoyaleSpawn& d = director();
    ASSERT_EQ(d.arrCenterPath.size(), 4u);
    const glm::vec2 first = d.arrCenterPath[0];
    // A bot far from the first circle, one at its middle; both sit still.
    const glm::vec2 away = -glm::normalize(first == glm::vec2(0) ? glm::vec2(1, 0) : first) * 17.0f;
    arena_test::Snake outside = bot(away, 60);
    arena_test::Snake inside = bot(first, 60);
    // The player waits inside the first circle too, so the match outlasts the spread.
    player()->transform().setPosition({first.x + 3, first.y, 0});

    seconds(31);
    EXPECT_EQ(d.pState, RoyaleSpawn::MenitonPoision1);
    EXPECT_EQ(RoyaleSpawn::iPoisonTurn, 1);
    // Announced, not yet moving: the whole map is still safe.
    EXPECT_EQ(RoyaleSpawn::fNowPoisonRadius, GameConfig::fDefaultPoisonRadius);
    const int before = outside.body->bodyLen;

    seconds(4.5f + 15.5f);
    EXPECT_EQ(d.pState, RoyaleSpawn::EndPoision1);
    EXPECT_NEAR(RoyaleSpawn::fNowPoisonRadius, 10.24f, 0.05f);
    EXPECT_NEAR(glm::length(RoyaleSpawn::vNowPoisonCenter.get() - first), 0, 0.05f);
    EXPECT_FALSE(RoyaleSpawn::inSafeAreaObj(outside.root));
    EXPECT_TRUE(RoyaleSpawn::inSafeAreaObj(inside.root));
    // Hurt once the edge has passed it; the one inside is not, though it may have eaten.
    EXPECT_LT(outside.body->bodyLen, before);
    EXPECT_GE(inside.body->bodyLen, 60);
    ASSERT_TRUE(d.poisonAreaObj) << rt->activeScene()->name();
    // The zone object and the minimap follow the safe circle.
    EXPECT_NEAR(d.poisonAreaObj->transform().localScale().x, RoyaleSpawn::fNowPoisonRadius, 1e-3f);
}

TEST_F(RoyaleWorld, DamageTicksCutToTheShortestLengthThenKill) {
    RoyaleSpawn& d = director();
    RoyaleSpawn::fNowPoisonRadius = 1.28f;
    RoyaleSpawn::vNowPoisonCenter = glm::vec2(0, 0);
    RoyaleSpawn::iPoisonTurn = 4;
    struct Case {
        glm::vec2 at;
        int length;
        int afterOneTick;  // -1: dead
    };
    const Case cases[] = {
        {{1.28f, 0}, 40, 40},  // on the circle counts as inside
        {{5, 5}, 19, GameConfig::defaultBodyLen},
        {{-5, 5}, 50, 50 - 16},
        {{5, -5}, GameConfig::defaultBodyLen, -1},
    };
    std::vector<arena_test::Snake> snakes;
    for (const Case& c : cases) snakes.push_back(bot(c.at, c.length));
    d.fLastSubHpTime = d.fProcessTime;
    d.fProcessTime += 1;
    d.checkPoisonSubHp();
    frames(1);
    for (std::size_t i = 0; i < snakes.size(); ++i) {
        if (cases[i].afterOneTick < 0)
            EXPECT_TRUE(snakes[i].dead()) << i;
        else
            EXPECT_EQ(snakes[i].body->bodyLen, cases[i].afterOneTick) << i;
    }
    // Worn down to the shortest length, the next tick outside kills.
    d.fProcessTime += 1;
    d.checkPoisonSubHp();
    frames(1);
    EXPECT_TRUE(snakes[1].dead());
    EXPECT_FALSE(snakes[0].dead());
}

TEST_F(RoyaleWorld, ThePlayersPlaceCountsTheSnakesLeftButAnEarlyLossIsLast) {
    RoyaleSpawn& d = director();
    ASSERT_TRUE(player());
    auto crowdOf = [&](int n) {
        while (static_cast<int>(match().allSortSnakeList.size()) < n) bot({0, 0}, 20);
    };
    crowdOf(20);
    EXPECT_EQ(d.getRoyaleRankByGameover(), GameConfig::pveRoyaleEnemyNum + 1);
    crowdOf(21);
    EXPECT_EQ(d.getRoyaleRankByGameover(), 21);
    EXPECT_EQ(RoyaleSpawn::getCurResponsePlayerRate(), 30 - 21);
    d.fStartTime = engine::Time::time() - 16;
    EXPECT_EQ(d.getRoyaleRankByGameover(), 21);
}

TEST_F(RoyaleWorld, TheLastSnakeLeftWinsOnlyAfterTheFieldHadTimeToArrive) {
    ASSERT_TRUE(player());
    ASSERT_EQ(match().allSortSnakeList.size(), 1u);
    seconds(14);
    EXPECT_EQ(rt->activeScene()->name(), "fight");
    EXPECT_FALSE(player()->find("head")->getComponent<head>()->iGameOver);
    seconds(2);
    EXPECT_TRUE(player()->find("head")->getComponent<head>()->iGameOver);
    EXPECT_EQ(FightManager::royaleRank, 1);
}

}  // namespace
