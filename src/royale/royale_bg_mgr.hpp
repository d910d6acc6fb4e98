// Tiles the ground under the Royale map with copies of one rectangular tile, as many as it takes
// to cover the disc of the map and no more.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class RoyaleBgMgr : public engine::Behaviour<RoyaleBgMgr> {
public:
    engine::Ref<engine::GameObject> juXingBg;
    float xScale = 19.49f;
    float yScale = 14.8f;

    void awake() override;
    // The tile centres that cover the map with these steps, a outer and i inner.
    static std::vector<glm::vec2> tileCentres(float xStep, float yStep);
};
