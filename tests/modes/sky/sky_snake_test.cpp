// The sky snake: it runs straight without a finger, follows a drag one to one up to the edges,
// leaps the same six rows at any speed, sinks after a hole with the camera gliding in, scores and
// speeds up on food, and stands still while a relive is offered.
#include "sky_game.hpp"

#include <algorithm>
#include <cmath>

namespace {

using skytest::G;
using skytest::SkyGame;

struct SkySnake : SkyGame {};

TEST_F(SkySnake, RunsStraightAndFollowsTheFingerToTheEdge) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    const glm::vec3 a = head();
    wait(1);
    const glm::vec3 b = head();
    EXPECT_FLOAT_EQ(b.x, a.x);
    EXPECT_NEAR(b.z - a.z, 6, 0.35f);
    // The body trails the head 0.4 apart, and the line runs through it.
    const auto& body = snake().snakeBodyList;
    ASSERT_EQ(body.size(), 10u);
    for (std::size_t i = 1; i < body.size(); ++i)
        EXPECT_NEAR(glm::length(body[i]->transform().position() - body[i - 1]->transform().position()), 0.4f,
                    0.01f);

    ASSERT_TRUE(must("press 0.5 0.8"));
    ASSERT_TRUE(must("move 0.6 0.8"));
    steps(1);
    EXPECT_NEAR(head().x - b.x, 0.6f, 0.001f) << "a tenth of the screen is 0.6 units";
    // The whole width is six units; the head stops at the edge, where it falls off the track.
    run("release");
    ASSERT_TRUE(must("press 0 0.8"));
    ASSERT_TRUE(must("move 1 0.8"));
    steps(1);
    EXPECT_FLOAT_EQ(head().x, 3);
    run("release");
    wait(0.3f);
    EXPECT_EQ(G::gameStatus.get(), G::GameStatus::GAMEOVER);
}

TEST_F(SkySnake, AJumpCoversSixRowsAtAnySpeed) {
    for (int level : {6, 100}) {
        G::iModeLevel = level;
        course().dictGuanQiaConfig[level] = {1, 1, 1, 1000};
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        wait(0.5f);
        snake().setJumpEndTime();
        const float z0 = head().z;
        float top = 0, landed = -1;
        for (int k = 0; k < 24; ++k) {
            steps(1);
            top = std::max(top, head().y);
            if (landed < 0 && k > 2 && head().y <= SkyModeSnakeMove::fDefaultBodyH) landed = head().z - z0;
        }
        EXPECT_NEAR(top, 2.1f, 0.05f) << level;
        EXPECT_NEAR(landed, 6, 0.5f) << level;
        gm().SetGameover();
        toMenu();
    }
}

TEST_F(SkySnake, AHoleEndsTheGameWithAFallAndNoRelive) {
    // Running straight: over the pad of segment 22 and down into the holes beyond it.
    playCourse({999, 22, 1000});
    float fallAt = -1, yAt = 0;
    glm::vec3 camAt{0};
    for (int i = 0; i < 200 && fallAt < 0; ++i) {
        steps(1);
        if (G::gameStatus == G::GameStatus::GAMEOVER) {
            fallAt = engine::Time::time();
            yAt = head().y;
            camAt = camera().transform().position();
        }
    }
    ASSERT_GT(fallAt, 0);
    EXPECT_EQ(G::SCORE, 1) << "the fruit before the pad";
    EXPECT_FALSE(ModeGameManager::shown(gm().RELIVE_CG));
    // The camera eases most of the way towards a point two thirds of the way to the head, in half
    // a second, and stays there.
    const glm::vec3 target = camAt + (head() - camAt) * (2.0f / 3.0f);
    wait(0.6f);
    const glm::vec3 glided = camera().transform().position();
    EXPECT_LT(glm::length(glided - target), 0.4f * glm::length(camAt - target));
    wait(0.35f);
    EXPECT_EQ(camera().transform().position(), glided);
    EXPECT_NEAR(yAt - head().y, 2, 0.25f) << "it sinks a third of its speed for a second";
    wait(0.3f);
    EXPECT_EQ(G::gameStatus.get(), G::GameStatus::READY);
    EXPECT_FLOAT_EQ(head().z, 0) << "laid out at the start again";
}

TEST_F(SkySnake, FoodScoresAndSpeedsUpEndlessPlay) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    wait(0.2f);
    EXPECT_FLOAT_EQ(SkyModeSnakeMove::fCurSpeed, 6);
    course().createFood(head().x, head().z + 1.5f);
    wait(0.5f);
    EXPECT_EQ(G::SCORE, 1);
    EXPECT_FLOAT_EQ(SkyModeSnakeMove::fCurSpeed, 6.01f);
    EXPECT_EQ(course().dictShowObj[SkyModeGenerator::ObjType::Food].size(),
              std::count_if(course().dictShowObj[SkyModeGenerator::ObjType::Food].begin(),
                            course().dictShowObj[SkyModeGenerator::ObjType::Food].end(),
                            [](const auto& r) { return r->activeSelf(); }));
}

}  // namespace
