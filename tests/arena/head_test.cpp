/*
 * These tests drive whole snakes through a SnakeWorld in fixed steps of 0.05 s and check how the
 * head turns, runs, takes input and ends a match. A test makes a snake, sets a direction, key,
 * joystick event or end time on it, advances the steps and reads back heading, speed, length or
 * position. Joystick events and death checks act at once, while keys, turning and running need a
 * step to show. The arena's food list and FightManager's flags are shared by all snakes in a test.
 */
#include "snake_world.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/joystick.hpp"

#include <cmath>

namespace {

using arena_test::SnakeWorld;

// The angle lies within -180 to 180 degrees and is measured from the x axis, so a snake facing up
// reads 90. Callers subtract that 90 to get the turn made.
float heading(const arena_test::Snake& s) {
    const glm::vec3 up = s.headObject->transform().up();
    return std::atan2(up.y, up.x) * 57.29578f;
}

TEST_F(SnakeWorld, SignedAngleIsNegativeCounterclockwise) {
    // The angle runs from the first vector to the second: x axis to y axis is a counterclockwise
    // quarter turn, hence -90. A zero vector has no direction and gives 0.
    EXPECT_NEAR(head::VectorAngle(1, 0, 0, 1), -90, 1e-3f);
    EXPECT_NEAR(head::VectorAngle(1, 0, 0, -1), 90, 1e-3f);
    EXPECT_NEAR(head::VectorAngle(0, 1, 0, -1), 180, 1e-3f);
    EXPECT_EQ(head::VectorAngle(0, 0, 1, 0), 0);
}

// One step of turning from facing up towards a wanted heading, for each kind of head.
TEST_F(SnakeWorld, TurnsAreLimitedPerStepAndSmallOnesIgnored) {
    struct Case {
        const char* tag;
        float wantedTurn;  // degrees, counterclockwise from up
        float turned;
    };
    int place = 0;
    // A player turns at most 40.5 degrees a step and an enemy 27. A wanted turn of 2 for the
    // player or 5 for the enemy is dropped whole, while 3 and 20 are made in full. A half turn
    // goes clockwise.
    for (const Case c : {Case{"Player", 90, 40.5f},
                         {"Player", 40.5f, 40.5f},
                         {"Player", 2, 0},
                         {"Player", 3, 3},
                         {"enemy", 90, 27},
                         {"enemy", 5, 0},
                         {"enemy", -20, -20},
                         {"Player", 180, -40.5f}}) {
        // Each case on open ground of its own: a destroyed snake leaves its segments behind.
        const glm::vec2 at{-6.0f + 4.0f * static_cast<float>(place % 4),
                           -4.0f + 6.0f * static_cast<float>(place / 4)};
        ++place;
        auto s = make(c.tag, at);
        if (std::string(c.tag) == "Player") s.controller->notDieEndTime = 1e9f;
        // A wanted turn of 90 gives 180 degrees, which is the direction (-1, 0).
        const float a = glm::radians(90 + c.wantedTurn);
        s.input->setDirection({std::cos(a), std::sin(a)});
        steps(1);
        EXPECT_NEAR(heading(s) - 90, c.turned, 0.01f) << c.tag << " " << c.wantedTurn;
        engine::destroy(*s.root);
        frames(1);
    }
}

TEST_F(SnakeWorld, RunningShedsOneLengthAsFoodEachHalfSecondAndStopsAtEighteen) {
    noFruit();
    auto s = make("enemy", {0, -5}, 19);
    // An end time this far off leaves the length as the only thing that can stop the run.
    s.input->fAIEnemyRunEndTime = 1e9f;
    const auto before = spawn().foodAlllist.size();
    steps(10);  // 0.5 s of running
    EXPECT_EQ(s.body->bodyLen, 18);
    ASSERT_EQ(spawn().foodAlllist.size(), before + 1);
    steps(1);
    EXPECT_FLOAT_EQ(s.controller->speed, GameConfig::speed);  // too short to run on
    // Measured only after the speed has dropped, so the next step is made wholly at normal speed.
    const float y = s.position().y;
    steps(1);
    EXPECT_NEAR(s.position().y - y, GameConfig::speed * 0.05f, 1e-4f);
}

TEST_F(SnakeWorld, KeysAndTheJoystickSteerThePlayer) {
    auto s = make("Player", {0, 0});
    engine::Input::keyDown("Left");
    steps(1);
    engine::Input::keyUp("Left");
    EXPECT_EQ(s.input->vNormalizedDirection, glm::vec2(-1, 0));
    engine::JoystickEvent e{"joystick", {0, 0}};
    engine::Joystick::events().move.invoke(e);
    EXPECT_EQ(s.input->vNormalizedDirection, glm::vec2(-1, 0));  // a still joystick changes nothing
    // Half a tilt still gives a full unit direction: only the angle of the stick counts.
    e.axis = {0, -0.5f};
    engine::Joystick::events().move.invoke(e);
    EXPECT_EQ(s.input->vNormalizedDirection, glm::vec2(0, -1));
    e.joystickName = "other";
    e.axis = {1, 0};
    engine::Joystick::events().move.invoke(e);
    EXPECT_EQ(s.input->vNormalizedDirection, glm::vec2(0, -1));
    engine::Input::keyDown("Space");
    steps(1);
    EXPECT_TRUE(s.input->isRun());
    engine::Input::keyUp("Space");
}

TEST_F(SnakeWorld, ClassicGameOverNeedsNoRoyaleTimelineAndKeepsTheRank) {
    // The 7 is a marker: a rank written by the game over would replace it.
    FightManager::royaleRank = 7;
    auto s = make("Player", {0, 0});
    steps(2);
    s.controller->checkCanGameOver(true);
    EXPECT_TRUE(s.controller->iGameOver);
    EXPECT_EQ(FightManager::royaleRank, 7);
    EXPECT_TRUE(s.controller->isInvoking("delayJumpGameOver"));
    // The death scatter: the snake stays, shrunk to snacks where it lay.
    EXPECT_FLOAT_EQ(s.headObject->transform().localScale().x, 0.5f);
    s.controller->game_over();  // only the first call acts
    EXPECT_EQ(FightManager::royaleRank, 7);
}

TEST_F(SnakeWorld, ThePlayerSurvivesADeathCheckUnderTheShieldButNotAForcedEnd) {
    auto s = make("Player", {0, 0});
    steps(1);
    s.controller->notDieEndTime = engine::Time::time() + 5;
    s.controller->checkCanGameOver(false);
    EXPECT_FALSE(s.controller->iGameOver);
    // No step has passed, so the five seconds of shield still stand, and this flag does not cut
    // them short.
    FightManager::bPlayerStopMoveFlag = true;
    s.controller->checkCanGameOver(false);
    EXPECT_FALSE(s.controller->iGameOver);
    s.controller->checkCanGameOver(true);
    EXPECT_TRUE(s.controller->iGameOver);
}

}  // namespace
