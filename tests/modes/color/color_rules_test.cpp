// The colour game's rules that stand on their own: the snake's shape and speed, the coins, the
// level lengths and their lowering after lost games, the colours of lines and groups, the head's
// turn, the blocks' runs, the shot-out blocks, the track by level and the view's size.
#include "modes/block/frame/mode_game_manager.hpp"
#include "modes/color/color_fps.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/color_mode_music_manager.hpp"
#include "modes/color/color_snake.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using color::Snake;
using CM = ColorMainGameManager;

// Runs no scene: the tests call the rules directly. Class state is reset before and after each
// test, so a static such as ColorFps::mLastFps starts afresh here and nothing set here reaches a
// later test.
struct ColorRules : ::testing::Test {
    void SetUp() override {
        engine::ClassStateRegistry::resetAll();
        // A fixed seed gives every run the same draws, so a loop over random colours that fails
        // will fail again the same way.
        engine::Random::seed(5);
    }
    void TearDown() override { engine::ClassStateRegistry::resetAll(); }
};

TEST_F(ColorRules, ShapeAndSpeedFollowTheScore) {
    struct Case {
        int score;
        float size, length;
    };
    // The lengths follow 2.5 plus 0.75 per point, up to 20: score 4 gives 5.5, and score 24 would
    // give 20.5 but stops at 20. The size reaches its top of 2 slightly later, by 26.
    for (const Case& c :
         {Case{0, 1, 2.5f}, {4, 1.4914f, 5.5f}, {24, 1.9827f, 20}, {26, 2, 20}, {200, 2, 20}}) {
        EXPECT_NEAR(Snake::calSnakeSize(c.score), c.size, 1e-4f) << c.score;
        EXPECT_FLOAT_EQ(Snake::targetLengthFor(c.score), c.length) << c.score;
    }
    struct Speed {
        int n;
        float speed;
    };
    // The speed holds at 2 up to 15, then gains 1 for every 60 more and stops at 4, which 135
    // reaches exactly.
    for (const Speed& c : {Speed{1, 2}, {15, 2}, {75, 3}, {135, 4}, {500, 4}})
        EXPECT_FLOAT_EQ(Snake::speedFor(c.n), c.speed) << c.n;
}

TEST_F(ColorRules, CoinsAreAQuarterOfTheScoreAndTwo) {
    struct Case {
        int score, coins;
    };
    // Only whole quarters count: 11 gives 2 + 2 = 4, while 12 gives 3 + 2 = 5. The sum is capped
    // at 40, reached at 152 (38 + 2).
    for (const Case& c : {Case{0, 2}, {11, 4}, {12, 5}, {151, 39}, {152, 40}, {1000, 40}})
        EXPECT_EQ(ModeGameManager::coinsFor(c.score, 4, 1), c.coins) << c.score;
}

TEST_F(ColorRules, LevelLengthsAndTheLoweringAfterLostGames) {
    for (auto [level, groups] :
         {std::pair{1, 4}, {6, 6}, {9, 6}, {10, 7}, {14, 8}, {25, 10}, {134, 38}, {900, 38}})
        EXPECT_EQ(ColorGenerator::getLevelRandLen(level), groups) << level;
    struct Case {
        int level, failed, lowered;
    };
    // One or two losses fit a fifth off for each, rounded: 12 becomes 9.6 and so 10, 25 becomes 20
    // and then 16. With three or more the level falls straight to 1, and 40 losses must not push
    // it below that.
    for (const Case& c : {Case{25, 0, 25}, {25, 2, 16}, {25, 3, 1}, {12, 1, 10}, {7, 3, 1}, {30, 40, 1}})
        EXPECT_EQ(ColorGenerator::loweredLevel(c.level, c.failed), c.lowered) << c.level << " " << c.failed;
}

TEST_F(ColorRules, LinesNeverGiveTheColourTheSnakeHasAndNewcomersGetRed) {
    const engine::Color red = Snake::ColorOfSnake[Snake::RedColorIndex];
    for (int i = 0; i < 200; ++i)
        for (const engine::Color& head : Snake::ColorOfSnake) {
            EXPECT_NE(ColorGenerator::lineColour(head, false), head);
            const engine::Color newcomer = ColorGenerator::lineColour(head, true);
            // Red for newcomers gives way to the rule that a line changes the colour: a head
            // already red must get something else.
            if (head != red)
                EXPECT_EQ(newcomer, red);
            else
                EXPECT_NE(newcomer, red);
        }
    // A head of none of the four colours leaves all four possible.
    bool seen[4] = {};
    // The draw is random, so it takes many rounds to show that each of the four can come up.
    for (int i = 0; i < 400; ++i) {
        const engine::Color c = ColorGenerator::lineColour(engine::kWhite, false);
        for (int k = 0; k < 4; ++k)
            seen[k] = seen[k] || c == Snake::ColorOfSnake[static_cast<std::size_t>(k)];
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(ColorRules, GroupColouringKeepsItsPromises) {
    // Despite its name, r holds the green entry; it stands for the snake's colour throughout this
    // test.
    const engine::Color r = Snake::ColorOfSnake[Snake::GreenColorIndex];
    for (int i = 0; i < 300; ++i) {
        // The flags after the colour choose the promise: true, false, false puts the snake's
        // colour in at least once; true, true, false paints every block with it; false, true,
        // false keeps it out; a true last flag gives all blocks one shared other colour.
        const auto have = ObstacleGroup::paint(6, r, true, false, false);
        EXPECT_NE(std::find(have.begin(), have.end(), r), have.end()) << "one block is the snake's colour";
        const auto free = ObstacleGroup::paint(6, r, true, true, false);
        EXPECT_TRUE(std::all_of(free.begin(), free.end(), [&](const engine::Color& c) { return c == r; }));
        const auto avoid = ObstacleGroup::paint(6, r, false, true, false);
        EXPECT_EQ(std::find(avoid.begin(), avoid.end(), r), avoid.end()) << "no block is the snake's colour";
        const auto single = ObstacleGroup::paint(6, r, false, true, true);
        EXPECT_NE(single.front(), r);
        EXPECT_TRUE(std::all_of(single.begin(), single.end(),
                                [&](const engine::Color& c) { return c == single[0]; }));
    }
    // With no blocks the promise of one in the snake's colour cannot be kept, and the result is
    // simply empty.
    EXPECT_TRUE(ObstacleGroup::paint(0, r, true, false, false).empty());
}

TEST_F(ColorRules, TheHeadsTurnIsNeverNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        glm::vec3 from, to;
        float angle;
    };
    // Zero is straight up and the angle grows anticlockwise, so up and right is -45. Equal points
    // have no direction and an infinite one cannot be normalised; both must come out as 0.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}, 0},
                          {{1, 2, 0}, {1, 2, 0}, 0},
                          {{0, 0, 0}, {0, 1, 0}, 0},
                          {{0, 0, 0}, {1, 1, 0}, -45},
                          {{0, 0, 0}, {-1, 1, 0}, 45},
                          {{0, 0, 0}, {1, 0, 0}, -90},
                          {{0, 0, 0}, {-1, 0, 0}, 90},
                          {{0, 0, 0}, {inf, 1, 0}, 0}}) {
        const float a = Snake::headAngle(c.from, c.to);
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(a, c.angle, 1e-3f);
    }
    // The head's step from nothing, or to where it is, stays a number too.
    const glm::vec3 p = Snake::slerp({0, 0, 0}, {0, 0.2f, 0}, 0.5f);
    EXPECT_NEAR(p.y, 0.1f, 1e-6f);
    // Equal ends have no angle between them, so a plain slerp would divide zero by zero.
    const glm::vec3 q = Snake::slerp({0, 3, 0}, {0, 3, 0}, 0.3f);
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y));
    EXPECT_NEAR(q.y, 3, 1e-5f);
}

TEST_F(ColorRules, BlocksRunToAndFroAlongTheirBox) {
    // A flat box runs only sideways, turning back past either end.
    float speed = 2;
    glm::vec3 p{0, 5, 0};
    float lo = 0, hi = 0;
    // Ten seconds at speed 2 cover about 20 units, enough for several crossings of a box 2 wide.
    // One step is 1/30, so an overshoot stays within the 0.05 allowed below.
    for (int i = 0; i < 600; ++i) {
        // stepPosition changes the sign of speed in the caller's variable at a turn, so the same
        // variable must be passed on every step.
        p = ObstacleMove::stepPosition(p, {0, 5}, -1, 1, 0, 0, speed, 1.0f / 60);
        EXPECT_FLOAT_EQ(p.y, 5);
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    EXPECT_NEAR(lo, -1, 0.05f);
    EXPECT_NEAR(hi, 1, 0.05f);
    // Standing still: no speed, no step.
    float none = 0;
    EXPECT_EQ(ObstacleMove::stepPosition({0.3f, 1, 0}, {0, 1}, -1, 1, 0, 0, none, 0.5f),
              glm::vec3(0.3f, 1, 0));
    // Past the lower bound it is set on it and turns round.
    float back = -1;
    // The step alone would lead to -1.6. Turning round without being set on the bound would leave
    // the block outside, where the next step could turn it again.
    const glm::vec3 q = ObstacleMove::stepPosition({-1.5f, 0, 0}, {0, 0}, -1, 1, 0, 0, back, 0.1f);
    EXPECT_FLOAT_EQ(q.x, -1);
    EXPECT_FLOAT_EQ(back, 1);
}

TEST_F(ColorRules, ShotBlocksShrinkWithTheirNumber) {
    // Full size up to 10, then a straight fall to half at 80: 45 lies midway and gives 0.75.
    // Beyond 80 it shrinks no further.
    for (auto [n, k] : {std::pair{1, 1.0f}, {10, 1.0f}, {45, 0.75f}, {80, 0.5f}, {100, 0.5f}})
        EXPECT_FLOAT_EQ(color::ColorEatItem::shotScale(n), k) << n;
}

TEST_F(ColorRules, TrackByLevelAndViewByScreen) {
    // Levels count from 1 and tracks from 0, so level 3 plays track 2. Levels below 1 fall back to
    // track 0, and an empty list gives -1, which is no valid index.
    EXPECT_EQ(ColorModeMusicManager::trackFor(3, 10), 2);
    EXPECT_EQ(ColorModeMusicManager::trackFor(0, 10), 0);
    EXPECT_EQ(ColorModeMusicManager::trackFor(-4, 10), 0);
    EXPECT_EQ(ColorModeMusicManager::trackFor(1, 0), -1);
    // For a level beyond the last track only the range is promised, not a particular track.
    for (int i = 0; i < 50; ++i) {
        const int t = ColorModeMusicManager::trackFor(11, 10);
        EXPECT_TRUE(t >= 0 && t < 10);
    }
    // Both screens are 9 by 16, so the view depends on the shape and not the pixel count: 5.3333
    // is 3 × 16 / 9, a half width of 3.
    EXPECT_NEAR(CM::viewHalfHeight(1080, 1920), 5.3333f, 1e-3f);
    EXPECT_NEAR(CM::viewHalfHeight(720, 1280), 5.3333f, 1e-3f);
}

TEST_F(ColorRules, FrameRateIsReadEveryFiveSeconds) {
    ColorFps fps;
    constexpr std::int64_t ms = ColorFps::kTicksPerMs;
    fps.countFrame(0);  // the first frame only starts the clock
    // Multiplying before dividing by 60 keeps the rounding below one tick. Frame 299 falls at
    // about 4983 ms, just short of the reading.
    for (int i = 1; i <= 299; ++i) fps.countFrame(i * 1000 * ms / 60);
    EXPECT_EQ(ColorFps::mLastFps, 0) << "not five seconds yet";
    // This is the 300th frame after the starting one, and 300 over five seconds reads as 60.
    fps.countFrame(5000 * ms);
    EXPECT_EQ(ColorFps::mLastFps, 60);
    EXPECT_EQ(ColorFps::colourFor(51), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(ColorFps::colourFor(40), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
