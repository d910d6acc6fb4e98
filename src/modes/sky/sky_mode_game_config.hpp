// The sky runner's fixed tuning: forward speed, the snake's length and spacing, the lane count.
#pragma once

#include "engine/object/component.hpp"

class SkyModeGameConfig : public engine::Behaviour<SkyModeGameConfig> {
public:
    static constexpr int iSpeed = 6;
    static constexpr int iMaxBodyNum = 10;
    static constexpr float fMinBodyDistance = 0.4f;
    static constexpr int iXcnt = 5;
};
