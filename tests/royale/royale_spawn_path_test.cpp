// The four circles the danger zone closes onto: worked out in single precision from the final
// centre, each wholly inside the one before, or none at all.
#include "config/game_config.hpp"
#include "royale/royale_spawn.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Path = std::vector<glm::vec2>;

TEST(RoyaleSpawnPath, ThePrintedPathsComeOutExactly) {
    struct Case {
        glm::vec2 centre;
        Path path;
    };
    const Case cases[] = {
        {{0, 0}, {{-8.96f, 0}, {-3.84f, 0}, {-1.28f, 0}, {0, 0}}},
        {{7, 7}, {{-1.96f, 7}, {3.16f, 7}, {5.72f, 7}, {7, 7}}},
    };
    for (const Case& c : cases) {
        const Path got = RoyaleSpawn::getValidPathArray(c.centre, 4);
        ASSERT_EQ(got.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            // As printed, to the last of its two decimals: a path worked out in double precision
            // takes other lattice points and misses these by whole steps.
            EXPECT_NEAR(got[k].x, c.path[k].x, 1e-5f) << "turn " << k + 1;
            EXPECT_NEAR(got[k].y, c.path[k].y, 1e-5f) << "turn " << k + 1;
        }
    }
}

TEST(RoyaleSpawnPath, OnlyTheEightSlantedRimLocationsHaveNoPath) {
    GameConfig::checkInitAllRoyaleLocId();
    const std::vector<int>& grid = GameConfig::arrAllRoyaleLocId.get();
    ASSERT_EQ(grid.size(), 81u);
    int without = 0;
    for (int id : grid) {
        const glm::vec2 c = GameConfig::getLocVector(id);
        const Path path = RoyaleSpawn::getValidPathArray(c, 4);
        const bool slantedRim = std::abs(c.x) + std::abs(c.y) == 24.5f && c.x != 0 && c.y != 0 &&
                                std::abs(c.x) != 7 && std::abs(c.y) != 7;
        if (path.empty()) {
            ++without;
            EXPECT_TRUE(slantedRim) << c.x << ", " << c.y;
            continue;
        }
        EXPECT_FALSE(slantedRim) << c.x << ", " << c.y;
        ASSERT_EQ(path.size(), 4u);
        EXPECT_EQ(path[3], c);
        // Circle k stays inside circle k - 1, the first inside the whole map.
        glm::vec2 outer{0, 0};
        float outerRadius = GameConfig::fDefaultPoisonRadius;
        for (const glm::vec2& centre : path) {
            const float r = outerRadius / 2;
            EXPECT_LE(glm::length(centre - outer) + r, outerRadius + 1e-4f) << c.x << ", " << c.y;
            outer = centre;
            outerRadius = r;
        }
    }
    EXPECT_EQ(without, 8);
}

}  // namespace
