// The ground under the Royale map: tiles enough to cover the disc of the map.
#include "royale/royale_bg_mgr.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RoyaleBgMgr, TilesCoverTheMapAndNoMore) {
    EXPECT_EQ(RoyaleBgMgr::tileCentres(19.49f, 14.8f).size(), 9u);
    EXPECT_GT(RoyaleBgMgr::tileCentres(10, 10).size(), 9u);
    for (const glm::vec2 c : RoyaleBgMgr::tileCentres(19.49f, 14.8f)) {
        EXPECT_LE(std::abs(c.x), 19.49f);
        EXPECT_LE(std::abs(c.y), 14.8f);
    }
}

}  // namespace
