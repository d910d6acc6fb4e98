// A grass patch hides what lies under it, except from the player inside it and while a telescope
// runs.
#include "royale_world.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "royale/grassland.hpp"

#include <gtest/gtest.h>

namespace {

using royale_test::RoyaleWorld;

TEST_F(RoyaleWorld, GrassTurnsSeeThroughForThePlayerInsideAndForATelescope) {
    RoyaleSpawn& d = director();
    // The birth patch holds the player: see-through from the start.
    Grassland* born = nullptr;
    Grassland* other = nullptr;
    for (std::size_t i = 0; i < d.arrGrasslandObj.size(); ++i) {
        auto* g = d.arrGrasslandObj[i]->getComponent<Grassland>();
        (d.arrGrasslandLocId[i] == d.iPlayerBornLocid ? born : other) = g;
    }
    ASSERT_TRUE(born && other);
    frames(2);
    auto alpha = [](Grassland* g) {
        return g->gameObject().getComponent<engine::SpriteRenderer>()->color().a;
    };
    EXPECT_TRUE(born->bTransparent);
    EXPECT_EQ(alpha(born), 0.5f);
    EXPECT_FALSE(other->bTransparent);
    EXPECT_EQ(alpha(other), 1.0f);

    // A telescope opens every patch for its time; the player's own stays open after it.
    d.beginAllGrasslandTransparent();
    frames(1);
    EXPECT_TRUE(other->bTransparent);
    seconds(Grassland::kTelescopeSeconds - 1);
    EXPECT_TRUE(other->bTransparent);
    born->playerLeave();
    seconds(1.5f);
    EXPECT_FALSE(other->bTransparent);
    EXPECT_FALSE(born->bTransparent);
    born->playerEnter();
    frames(1);
    EXPECT_TRUE(born->bTransparent);
}

}  // namespace
