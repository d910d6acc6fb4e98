/*
 * Checks how a snake's body follows from its length: how many segments it has, how large they are,
 * how they are spaced along the recorded path, and what becomes of them at death. SnakeWorld
 * supplies the snakes and moves time on in steps, frames or seconds; the tests change the length,
 * directly or through the body's methods, and then read the segments back. Entry 0 of bodyList is
 * not counted as a segment, so a snake of n segments has its tail at index n.
 */
#include "snake_world.hpp"

#include "arena/snake/all_body_manager.hpp"
#include "arena/snake/body.hpp"

#include <glm/gtx/norm.hpp>

namespace {

using arena_test::SnakeWorld;

TEST_F(SnakeWorld, SegmentCountFollowsTheLengthAtTheScaleItBrings) {
    auto s = make("enemy", {0, 0});
    struct Case {
        int length, segments;
    };
    for (const Case c : {Case{18, 2},
                         {30, 4},
                         {36, 5},
                         {100, 15},
                         {200, 30},
                         {500, 68},
                         {1000, 117},
                         {2000, 168},
                         {5000, 237},
                         {10000, 287},
                         {99999, 504},
                         {100000, 504}}) {
        // The count depends on the scale as well as on the length, so the scale that belongs to
        // each length is set by hand first.
        s.body->fLastBodyScale = BodyManager::scaleForLength(c.length);
        EXPECT_EQ(s.body->get_shoud_body_count(c.length), c.segments) << c.length;
    }
}

TEST_F(SnakeWorld, ScaleGrowsInPiecesAndSkipsSmallSteps) {
    EXPECT_FLOAT_EQ(BodyManager::scaleForLength(40), 1.01f);
    EXPECT_FLOAT_EQ(BodyManager::scaleForLength(2000), 1.5f);
    EXPECT_FLOAT_EQ(BodyManager::scaleForLength(6000), 2.0f);
    EXPECT_LT(BodyManager::scaleForLength(99999), 4.0f);
    EXPECT_FLOAT_EQ(BodyManager::scaleForLength(100000), 4.0f);

    noFruit();
    auto s = make("enemy", {0, 0}, 40);  // a scale of 1.01: not past the step yet
    seconds(2.1f);
    EXPECT_FLOAT_EQ(s.body->fLastBodyScale, 1.0f);
    // Up to 2000 the scale is 1 + length / 4000, so length 41 gives 1.01025. That is more than
    // 0.01 above the present 1.0, where length 40 was exactly 0.01 above it, and the new scale is
    // taken.
    s.body->add_body_len(s.root, 1);
    seconds(2.1f);
    EXPECT_FLOAT_EQ(s.body->fLastBodyScale, BodyManager::scaleForLength(41));
    EXPECT_FLOAT_EQ(s.root->transform().localScale().x, s.body->fLastBodyScale);
    s.body->add_body_len(s.root, 30);  // +0.0075: not enough to change
    seconds(2.1f);
    EXPECT_FLOAT_EQ(s.body->fLastBodyScale, BodyManager::scaleForLength(41));
}

TEST_F(SnakeWorld, ShorteningStopsAtTheShortestLengthAndOnlyReportsAboveIt) {
    auto s = make("enemy", {0, 0}, 20);
    ASSERT_EQ(s.body->bodyLen, 20);
    // 20 - 5 would be 15, so the length is held at 18.
    s.body->sub_body_len(s.root, 5);
    EXPECT_EQ(s.body->bodyLen, 18);
    EXPECT_EQ(segments(s), 3);  // no report: the segments still fit length 20
    // Here 19 - 1 lands on 18 without being cut off, and the segments do follow, down to 2.
    auto t = make("enemy", {3, 0}, 19);
    t.body->sub_body_len(t.root, 1);
    EXPECT_EQ(t.body->bodyLen, 18);
    EXPECT_EQ(segments(t), 2);
}

TEST_F(SnakeWorld, SegmentsKeepTheirSpacingWalkingAndRunning) {
    noFruit();
    auto s = make("enemy", {0, -5}, 100);
    ASSERT_EQ(segments(s), 15);
    // A fresh snake's segments lie on its head and spread out as the path grows.
    EXPECT_LT(glm::distance(glm::vec2(s.body->bodyList[15]->transform().position()), s.position()), 1e-4f);
    steps(40);
    // Distance from segment j to the one behind it, so j + 1 must still be in the list: 14 is the
    // largest j for this snake.
    auto gap = [&](int j) {
        return glm::distance(
            glm::vec2(s.body->bodyList[static_cast<std::size_t>(j)]->transform().position()),
            glm::vec2(s.body->bodyList[static_cast<std::size_t>(j + 1)]->transform().position()));
    };
    EXPECT_NEAR(gap(3), GameConfig::minBodyDistance, 1e-3f);
    // An end time far in the future keeps the bot running through the steps that follow.
    s.input->fAIEnemyRunEndTime = 1e9f;
    steps(20);
    EXPECT_NEAR(gap(3), GameConfig::minBodyDistance, 1e-3f);
    EXPECT_NEAR(gap(10), GameConfig::minBodyDistance, 1e-3f);
    // The path keeps what the tail uses and a hundred samples more.
    EXPECT_LE(s.body->arrPath.size(), 2u * 15 + 100 + 2);
}

TEST_F(SnakeWorld, ThePathHasRoomForTheTailAtTheLargestScaleOnceSegmentsAreMade) {
    noFruit();
    auto s = make("enemy", {0, 0}, 1100);
    ASSERT_GT(segments(s), 120);  // beyond the first 120 the spacing grows with the scale
    // A vector's capacity changes when it has to move its contents, so an equal capacity at the
    // end shows that the path never outgrew the room made here.
    const std::size_t room = s.body->arrPath.capacity();
    // The scale catches up with a length later, with no segment made, and stretches the tail's
    // place on the path.
    s.body->bodyLen = 100000;
    for (int i = 0; i < 450; ++i) {
        // Steers a quarter turn to the left of the present heading, (0, 1) becoming (-1, 0), anew
        // at each step, so the snake keeps turning and stays on the map.
        const glm::vec3 up = s.input->transform().up();
        s.input->setDirection({-up.y, up.x});  // circles where it stands
        steps(1);
    }
    ASSERT_FLOAT_EQ(s.body->fLastBodyScale, 4.0f);
    // The tail's sample at scale 4 must really exist on the path, so its index has to be below the
    // size.
    EXPECT_GT(s.body->arrPath.size(), BodyManager::pathIndex(segments(s), 4.0f));
    EXPECT_EQ(s.body->arrPath.capacity(), room);
}

TEST_F(SnakeWorld, TheTailIsAlwaysTheLastSegment) {
    auto s = make("enemy", {0, 0}, 36);
    auto* tail = s.body->bodyList.back().get();
    ASSERT_EQ(s.body->lastBody.get(), tail);
    s.body->bodyLen = 18;
    // Writing bodyLen changes the number alone; this call cuts the segments from 5 to the 2 that
    // length 18 asks for and moves lastBody to the new end.
    s.body->check_update_body(s.root);
    EXPECT_EQ(segments(s), 2);
    EXPECT_EQ(s.body->lastBody.get(), s.body->bodyList[2].get());
    EXPECT_EQ(s.body->bodyList[2]->getComponent<body>()->num, 2);
}

TEST_F(SnakeWorld, ADeadBotBecomesSnacksInsideTheMap) {
    auto s = make("enemy", {10.0f, 0}, 200);
    steps(2);
    // The segments are noted before the death because the snake's own objects are gone a frame
    // later, while these pieces live on as snacks.
    std::vector<engine::GameObject*> pieces;
    for (std::size_t j = 1; j < s.body->bodyList.size(); ++j) pieces.push_back(s.body->bodyList[j].get());
    s.controller->die();
    frames(1);
    EXPECT_FALSE(engine::Runtime::current().findObject("headAll"));
    for (auto* p : pieces) {
        auto* part = p->getComponent<body>();
        EXPECT_TRUE(part->isDie);
        EXPECT_LE(p->transform().position().x, GameConfig::maxX - 0.2f + 1e-5f);
        EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.5f);
    }
    EXPECT_TRUE(AllBodyManager::AllBodyMan->empty());
}

}  // namespace
