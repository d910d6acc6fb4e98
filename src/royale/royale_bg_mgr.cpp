/*
 * On awake in Royale mode, lays active clones of the ground tile at the centres tileCentres
 * computes.
 */
#include "royale/royale_bg_mgr.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"

#include <cstdlib>

std::vector<glm::vec2> RoyaleBgMgr::tileCentres(float xStep, float yStep) {
    const float R = GameConfig::fDefaultPoisonRadius;
    std::vector<glm::vec2> out;
    // A tile stays when its near edge lies within R on both axes: with step 20 and R 50, index 2
    // starts at 30 and stays, index 3 starts at 50 and drops.
    for (int a = -10; a <= 10; ++a)
        for (int i = -10; i <= 10; ++i)
            if (R > xStep * (static_cast<float>(std::abs(a)) - 0.5f) &&
                R > yStep * (static_cast<float>(std::abs(i)) - 0.5f))
                out.emplace_back(xStep * static_cast<float>(a), yStep * static_cast<float>(i));
    return out;
}

void RoyaleBgMgr::awake() {
    if (FightManager::mode != GameConfig::pveRoyaleMode || !juXingBg) return;
    for (const glm::vec2 c : tileCentres(xScale, yScale))
        engine::instantiate(*juXingBg, {c.x, c.y, 0}, glm::quat(1, 0, 0, 0)).setActive(true);
}
