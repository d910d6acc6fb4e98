// The Royale map's layout and the spawn points it hands out: the final centre, grass and stones
// on distinct grid locations, the player born on grass, bots kept off the player's grass and food
// kept off the stones.
#include "royale_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using royale_test::RoyaleWorld;

TEST_F(RoyaleWorld, TheMapIsLaidOutBeforeThePlayerIsBornOnGrass) {
    RoyaleSpawn& d = director();
    EXPECT_EQ(d.arrGrasslandLocId.size(), 12u);
    EXPECT_EQ(d.arrStoneLocId.size(), 8u);
    EXPECT_EQ(d.arrGrasslandObj.size(), 12u);
    std::set<int> used(d.arrGrasslandLocId.begin(), d.arrGrasslandLocId.end());
    used.insert(d.arrStoneLocId.begin(), d.arrStoneLocId.end());
    used.insert(d.iFinalAliveLocid);
    EXPECT_EQ(used.size(), 21u) << "centre, grass and stones share a location";

    // Every patch and stone sits on its grid point, enlarged or not.
    for (std::size_t i = 0; i < d.arrGrasslandObj.size(); ++i) {
        const glm::vec3 p = d.arrGrasslandObj[i]->transform().position();
        EXPECT_EQ(glm::vec2(p), GameConfig::getLocVector(d.arrGrasslandLocId[i]));
        const float s = d.arrGrasslandObj[i]->transform().localScale().x;
        EXPECT_TRUE(s == 1 || s == 2) << s;
    }

    ASSERT_TRUE(player());
    EXPECT_TRUE(contains(d.arrGrasslandLocId, d.iPlayerBornLocid));
    EXPECT_EQ(glm::vec2(player()->transform().position()), GameConfig::getLocVector(d.iPlayerBornLocid));
    EXPECT_EQ(d.arrCenterPath.size(), 4u);
}

TEST_F(RoyaleWorld, SpawnPointsKeepToTheirCellsOffStonesAndBotsOffThePlayersGrass) {
    RoyaleSpawn& d = director();
    auto cellOf = [](glm::vec2 p) {
        const int i = static_cast<int>(std::lround(p.x / GameConfig::fDistanceLocId));
        const int j = static_cast<int>(std::lround(p.y / GameConfig::fDistanceLocId));
        return (i + GameConfig::iAddIndex) * GameConfig::iMulIndex + j + GameConfig::iAddIndex;
    };
    const glm::vec2 born = GameConfig::getLocVector(d.iPlayerBornLocid);
    for (int k = 0; k < 400; ++k) {
        const glm::vec2 food = d.getRandomTargetPosExcludeStone();
        const glm::vec2 botAt = d.getRandomTargetPosExcludeStoneAndPlayer();
        const int foodCell = cellOf(food), botCell = cellOf(botAt);
        EXPECT_FALSE(d.isStoneLocId(foodCell));
        EXPECT_FALSE(d.isStoneLocId(botCell));
        EXPECT_NE(botCell, d.iPlayerBornLocid);
        const glm::vec2 off = food - GameConfig::getLocVector(foodCell);
        EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), 1.75f);
        EXPECT_GT(glm::length(botAt - born), 0.0f);
    }
    // With the player's grass as the only candidate, a bot is born there all the same.
    RoyaleSpawn::arrNoStoneLocId = std::vector<int>{d.iPlayerBornLocid};
    EXPECT_EQ(cellOf(d.getRandomTargetPosExcludeStoneAndPlayer()), d.iPlayerBornLocid);
    // With no candidate left, food falls back on the whole grid.
    RoyaleSpawn::arrNoStoneLocId->clear();
    d.getRandomTargetPosExcludeStone();
    EXPECT_EQ(RoyaleSpawn::arrNoStoneLocId->size(), GameConfig::arrAllRoyaleLocId->size());
}

}  // namespace
