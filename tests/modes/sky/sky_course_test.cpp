// The sky course as it is laid: segments the right way round from the next free row, laid a whole
// segment at a time up to 30 rows ahead, the level and endless lists, obstacles that move by their
// kind, pools that every object goes back to, and the clearing for a relive.
#include "sky_game.hpp"

#include "modes/sky/sky_mode_obstacle_control.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using skytest::G;
using skytest::SkyGame;
using T = SkyModeGenerator::ObjType;

struct SkyCourse : SkyGame {
    // The laid row at z as cell codes, lanes from -x to +x; a food lane shows as 2, an obstacle as 3.
    std::string rowAt(int z) {
        std::string row = "-----";
        for (const auto& [type, list] : course().dictShowObj)
            for (const auto& r : list) {
                const engine::GameObject* o = r.get();
                if (!o || !o->activeSelf() || std::lround(o->transform().position().z) != z) continue;
                const long lane = std::lround(o->transform().position().x + 2);
                if (lane < 0 || lane > 4) continue;
                char& c = row[static_cast<std::size_t>(lane)];
                const char mark = "0123ab"[static_cast<int>(type)];
                if (c == '-' || type != T::Ground) c = mark;
            }
        return row;
    }
    // Stands the head still where it is, so the course can be looked at.
    void hold() {
        G::bPause = true;
        wait(0.05f);
    }
};

TEST_F(SkyCourse, SegmentsAreLaidNearEndFirstAndWholeUpToThirtyAhead) {
    playCourse({999, 22, 1000});
    hold();
    // 999 takes rows 0 to 5; 22 follows and is laid whole, past the reach of 30.
    for (int z = 0; z <= 7; ++z) EXPECT_EQ(rowAt(z), "11111") << z;
    EXPECT_EQ(rowAt(8), "12211");
    EXPECT_EQ(rowAt(9), "0aa00");
    for (int z = 10; z <= 13; ++z) EXPECT_EQ(rowAt(z), "00000") << z;
    EXPECT_EQ(rowAt(14), "00011");
    EXPECT_EQ(rowAt(60), "11111");
    EXPECT_EQ(rowAt(61), "-----") << "the level end waits until the head comes within reach";
    EXPECT_EQ(course().iLastInitLine, 60);
    // Every row has a hole beyond each edge lane.
    int edges = 0;
    for (const auto& r : course().dictShowObj[T::Empty])
        if (std::abs(r->transform().position().x) == 3.0f) ++edges;
    EXPECT_EQ(edges, 2 * 61);
}

TEST_F(SkyCourse, TheLevelEndIsLaidWithItsFinishRowsFirst) {
    playCourse({1000});
    hold();
    for (int z = 0; z <= 3; ++z) EXPECT_EQ(rowAt(z), "bbbbb") << z;
    for (int z = 4; z <= 25; ++z) EXPECT_EQ(rowAt(z), "11111") << z;
}

TEST_F(SkyCourse, AnUnknownIdIsReportedAndSkipped) {
    playCourse({0, 999, 1000});
    hold();
    EXPECT_EQ(rowAt(0), "11111");
    EXPECT_EQ(rowAt(6), "bbbbb");
    const auto errors = run("state")["errors"];
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const auto& e) {
        return e.template get<std::string>().find("[0, 999, 1000]") != std::string::npos;
    })) << errors.dump();
}

TEST_F(SkyCourse, LevelListsFixedForTheFirstTwoAndDrawnAfter) {
    G::iModeLevel = 1;
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    hold();
    EXPECT_EQ(course().arrConfig, (std::vector<int>{2, 13, 1000}));
    EXPECT_EQ(course().getCurLevelMaxZ(), 65);
    gm().SetGameover();
    toMenu();

    G::iModeLevel = 3;
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    hold();
    wait(0.05f);
    const std::vector<int>& list = course().arrConfig;
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list.front(), 999);
    EXPECT_EQ(list.back(), 1000);
    const std::set<int> early{2, 13, 14, 26, 3, 4, 5, 6, 7, 18, 19};
    for (std::size_t i = 1; i + 1 < list.size(); ++i) EXPECT_TRUE(early.count(list[i])) << list[i];
}

TEST_F(SkyCourse, ANewPlayersEndlessLeadIn) {
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    hold();
    const std::vector<int>& list = course().arrConfig;
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 4), (std::vector<int>{1, 14, 13, 26}));
    const std::set<int> easy{3, 4, 5, 6, 7, 18, 19};
    for (int draw = 0; draw < 2; ++draw) {
        std::set<int> ids(list.begin() + 4 + 6 * draw, list.begin() + 10 + 6 * draw);
        EXPECT_EQ(ids.size(), 6u) << "six different ids a draw";
        for (int id : ids) EXPECT_TRUE(easy.count(id)) << id;
    }
    // Ten more come once no more than nine are left after the last one laid.
    G::bPause = false;
    for (int i = 0; i < 600 && course().arrConfig.size() == 16 && G::gameStatus == G::GameStatus::PLAYING;
         ++i)
        wait(0.1f);
    if (G::gameStatus == G::GameStatus::PLAYING) {
        EXPECT_EQ(course().arrConfig.size(), 26u);
        EXPECT_EQ(course().iLastPrefabIndex, 6);
    }
}

TEST_F(SkyCourse, ObstaclesMoveByTheirKind) {
    playCourse({999, 1, 1000});
    hold();
    SkyModeGenerator& c = course();
    engine::GameObject* sweep = c.createObstacle(-2, 40, ObstacleStatus::LoopAllLine);
    engine::GameObject* rise = c.createObstacle(0, 41, ObstacleStatus::Up);
    engine::GameObject* slide = c.createObstacle(2, 42, ObstacleStatus::Right);
    engine::GameObject* swing = c.createObstacle(0, 43, ObstacleStatus::LoopRightLeft);
    EXPECT_FLOAT_EQ(rise->transform().position().y, -0.25f);
    for (engine::GameObject* o : {rise, slide, swing}) o->getComponent<SkyModeObstacleControl>()->beginMove();

    steps(1);
    // The sweep started on the edge lane: its first step turns it back at once.
    EXPECT_FLOAT_EQ(sweep->transform().position().x, -2);
    EXPECT_GT(sweep->getComponent<SkyModeObstacleControl>()->vDir.x, 0);
    steps(20);
    EXPECT_FLOAT_EQ(rise->transform().position().y, 0.25f);
    EXPECT_FLOAT_EQ(slide->transform().position().x, 3);
    EXPECT_FALSE(slide->getComponent<SkyModeObstacleControl>()->bMove);
    // The sweep runs edge to edge; the swing between the lanes beside its own.
    float lo = 9, hi = -9, swingLo = 9, swingHi = -9;
    for (int k = 0; k < 80; ++k) {
        steps(1);
        lo = std::min(lo, sweep->transform().position().x);
        hi = std::max(hi, sweep->transform().position().x);
        swingLo = std::min(swingLo, swing->transform().position().x);
        swingHi = std::max(swingHi, swing->transform().position().x);
    }
    EXPECT_FLOAT_EQ(lo, -2);
    EXPECT_FLOAT_EQ(hi, 2);
    EXPECT_FLOAT_EQ(swingLo, -1);
    EXPECT_FLOAT_EQ(swingHi, 1);
    EXPECT_FLOAT_EQ(rise->transform().position().y, 0.25f) << "a risen obstacle stays up";
}

TEST_F(SkyCourse, EveryObjectIsInOneListAndGoesBackToItsPool) {
    playCourse({999, 1, 1000});
    hold();
    SkyModeGenerator& c = course();
    auto count = [](const std::vector<SkyModeGenerator::ObjRef>& list, const engine::GameObject* o) {
        return std::count_if(list.begin(), list.end(), [o](const auto& r) { return r.get() == o; });
    };
    engine::GameObject* food = c.createFood(0, 20);
    c.recyleObj(T::Food, *food, true);
    EXPECT_EQ(count(c.dictShowObj[T::Food], food), 0);
    EXPECT_EQ(count(c.dictCacheObj[T::Food], food), 1);
    EXPECT_FALSE(food->activeSelf());
    EXPECT_EQ(c.createFood(1, 21), food) << "the pool is used before anything new is made";

    // What the head leaves ten rows behind goes back, and a game over returns the rest.
    G::bPause = false;
    wait(3);
    for (const auto& [type, list] : c.dictShowObj)
        for (const auto& r : list) EXPECT_GT(r->transform().position().z, head().z - 10.0f);
    const std::size_t all = c.placedCount() + c.pooledCount();
    gm().SetGameover();
    wait(1.2f);
    EXPECT_EQ(c.placedCount(), 43u * 5) << "the menu's ground field alone";
    EXPECT_EQ(c.placedCount() + c.pooledCount(), all) << "nothing new was made for it";
}

TEST_F(SkyCourse, AReliveClearsObstaclesUpToTwentyRowsAhead) {
    playCourse({999, 1, 1000});
    hold();
    SkyModeGenerator& c = course();
    const float z = head().z;
    engine::GameObject* behind = c.createObstacle(1, z - 2, ObstacleStatus::Default);
    engine::GameObject* at20 = c.createObstacle(1, z + 20, ObstacleStatus::Default);
    engine::GameObject* past = c.createObstacle(1, z + 20.5f, ObstacleStatus::Default);
    engine::GameObject* hole = c.createEmpty(2, z + 5);
    c.checkDetroyObjForRelive();
    EXPECT_FALSE(behind->activeSelf());
    EXPECT_FALSE(at20->activeSelf());
    EXPECT_TRUE(past->activeSelf());
    EXPECT_TRUE(hole->activeSelf()) << "holes stay";
}

}  // namespace
