// The block course: speeds and lengths of levels, what a block may carry and its colour, single
// blocks that never share a place, the level end, and a course cleared at every game over.
#include "block_game.hpp"

#include "modes/block/block_tags.hpp"

#include <cmath>
#include <set>
#include <tuple>

namespace {

using blocktest::BlockGame;
using G = GameController;

TEST(BlockLevels, SpeedAndLengthOfEachLevel) {
    struct Case {
        int level;
        float speed, length;
    };
    // After level 10 the speed grows by 1/30 a level: level 40 has 3 + 30/30 = 4. The lengths
    // match speed times a climbing time, 3 * 20 = 60 at level 5 and 4.3333 * 35 = 151.67 at level
    // 50. Level 101 is back at the values of level 1.
    for (Case c : {Case{1, 3, 60}, Case{5, 3, 60}, Case{6, 3, 61}, Case{10, 3, 65}, Case{11, 3.0333f, 66.73f},
                   Case{20, 3.3333f, 83.33f}, Case{40, 4, 0}, Case{50, 4.3333f, 151.67f}, Case{100, 6, 310},
                   Case{101, 3, 60}}) {
        EXPECT_NEAR(G::getLevelSpeed(c.level), c.speed, 0.001f) << c.level;
        // A length of 0 in the table means that only the speed is checked, as for level 40.
        if (c.length > 0) {
            EXPECT_NEAR(BlocksManager::getLevelMaxY(c.level), c.length, 0.01f) << c.level;
        }
    }
}

TEST(BlockLevels, WhatABlockMayCarryAndItsColour) {
    EXPECT_EQ(AutoDestroy::lifeBound(0, 5, 0.1f), 5);
    EXPECT_EQ(AutoDestroy::lifeBound(0, 5, 1.0f), 5);
    EXPECT_EQ(AutoDestroy::lifeBound(200, 5, 0.7f), 105);
    EXPECT_EQ(AutoDestroy::lifeBound(10, 25, 0.5f), 15);
    // Rounds each channel to the nearest byte, so that colours compare exactly. Against 50, yellow
    // stands at life 25. Below it red shrinks, 255 * 10 / 25 = 102 at life 10; above it green
    // shrinks and is gone by 60.
    auto bytes = [](float life) {
        const engine::Color c = AutoDestroy::colorFor(life, 50);
        return std::make_tuple(int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
    };
    EXPECT_EQ(bytes(26), std::make_tuple(255, 244, 0));
    EXPECT_EQ(bytes(10), std::make_tuple(102, 255, 0));
    EXPECT_EQ(bytes(25), std::make_tuple(255, 255, 0));
    EXPECT_EQ(bytes(60), std::make_tuple(255, 0, 0));
}

// Each test enters the block scene afresh through BlockGame's SetUp, with seed 17.
struct BlockCourse : BlockGame {};

TEST_F(BlockCourse, EndlessSpeedFollowsScoreAndLength) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    G::bPause = true;
    G::BODYPART_COUNT = 5;
    // The body count stays at 5, so only the score moves the speed. Pairs such as 359 and 360
    // stand on both sides of a step, and 5000 shows that the speed stops at 9.
    for (auto [n, speed] : {std::pair{225, 3.0f},
                            {359, 3.0f},
                            {360, 4.0f},
                            {449, 4.0f},
                            {450, 5.0f},
                            {809, 8.0f},
                            {810, 9.0f},
                            {5000, 9.0f}}) {
        G::SCORE = n - 225;
        EXPECT_EQ(gm().getEndlessSpeed(), speed) << n;
    }
}

TEST_F(BlockCourse, SingleBlocksNeverShareAPlace) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    G::bPause = true;  // the head stands, so every draw falls on one of five places
    // Forty draws on five places must repeat some, so a spawn that did not look for a taken place
    // would be caught by the set below.
    for (int i = 0; i < 40; ++i) blocks().SpawnBlock();
    std::set<std::pair<float, float>> places;
    for (engine::GameObject* o : scene().findWithTag(block_tags::kSimpleBox))
        EXPECT_TRUE(places.emplace(o->transform().position().x, o->transform().position().y).second);
    EXPECT_LE(places.size(), 5u);
    // The manager's own record of places has to agree with the blocks that really stand in the
    // scene.
    EXPECT_EQ(places.size(), blocks().SimpleBoxPositions.size());
    run("wait 0.1");
    for (engine::GameObject* o : scene().findWithTag(block_tags::kSimpleBox)) {
        const int life = o->getComponent<AutoDestroy>()->life;
        EXPECT_GE(life, 5);
        EXPECT_LT(life, 50);
    }
}

TEST_F(BlockCourse, TheLevelEndIsTheLastThingLaidAndTheGameOverClearsTheCourse) {
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    // Nothing in the way: the snake climbs the whole level.
    for (int i = 0; i < 400; ++i) snake().AddBodyPart();
    float endAt = 0;
    // endAt stays 0 until the tag is found. A length of 60 at speed 3 takes about 20 s, so 40 s
    // leaves ample room.
    for (float t = 0; t < 40 && endAt == 0; t += 0.1f) {
        wait(0.1f);
        for (engine::GameObject* o : scene().findWithTag(block_tags::kLevelEnd))
            endAt = o->transform().position().y;
    }
    ASSERT_GT(endAt, 60) << "laid once a row would lie past the level's length";
    // Taken as upper bounds: objects may still go while the snake climbs on, but none may be
    // added.
    const std::size_t rows = scene().findWithTag(block_tags::kBox).size();
    const std::size_t food = scene().findWithTag(block_tags::kFood).size();
    wait(1);
    EXPECT_LE(scene().findWithTag(block_tags::kBox).size(), rows) << "no row after the level end";
    EXPECT_LE(scene().findWithTag(block_tags::kFood).size(), food) << "no food after the level end";
    EXPECT_GT(gm().getProcessValue(), 0.8f);

    gm().SetGameover();
    wait(0.3f);
    for (const char* tag :
         {block_tags::kBox, block_tags::kSimpleBox, block_tags::kBar, block_tags::kLevelEnd})
        EXPECT_TRUE(scene().findWithTag(tag).empty()) << tag;
    // The course is gone 0.3 s after the game over; the new snake is looked for only after another
    // half second.
    wait(0.5f);
    EXPECT_EQ(snake().BodyParts.size(), 12u) << "a fresh snake stands at the start";
    EXPECT_EQ(gm().getProcessValue(), 0);
}

// Each SpawnBarrier call accounts for five blocks, so thirty calls make 150 blocks and 300 bars.
// Two bars a call lie on the walls, which leaves 240, and a sixth of those is 40.
TEST_F(BlockCourse, AboutOneBarInSixIsKeptAndNoneOnTheWall) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    G::bPause = true;
    for (int i = 0; i < 30; ++i) blocks().SpawnBarrier();
    run("wait 0.1");
    int kept = 0;
    for (engine::GameObject* bar : scene().findWithTag(block_tags::kBar)) {
        // A kept bar has no parent, which is how it outlives the rest.
        ASSERT_EQ(bar->parent(), nullptr) << "the others went with the routine";
        EXPECT_LT(std::abs(bar->transform().position().x), SnakeMovement::halfWidth() - 0.05f);
        ++kept;
    }
    // 150 blocks with two bars each, 240 of them off the walls: about 40 kept.
    EXPECT_GT(kept, 20);
    // The bounds are wide because the choice is random. With independent draws the spread is about
    // 6 bars, so both 20 and 65 lie more than three spreads from 40.
    EXPECT_LT(kept, 65);
}

TEST_F(BlockCourse, AGameStartedWhileTheSnakeIsBeingBuiltIsNotLost) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    gm().SetGameover();
    // Long enough for the old snake to be gone and too short for the new one to stand.
    wait(0.15f);
    // The result closed and the next game started before the new snake stands.
    gm().closeRewardDlg();
    gm().clickEndlessModeBtn();
    // Without this the test would prove nothing, since the new game has to begin while there is no
    // snake.
    ASSERT_TRUE(snake().BodyParts.empty());
    EXPECT_EQ(G::gameState, G::GameState::GAME);
    run("wait 0.02");
    // The state is checked at once, shortly after and when the new snake stands, because the
    // rebuild still under way must not put the game back into another state at any of these
    // points.
    EXPECT_EQ(G::gameState, G::GameState::GAME);
    wait(0.5f);
    EXPECT_EQ(G::gameState, G::GameState::GAME);
    EXPECT_EQ(snake().BodyParts.size(), 12u);
}

}  // namespace
