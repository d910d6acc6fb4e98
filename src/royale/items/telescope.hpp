// A telescope used by the player widens the view and lets the player see through every grass
// patch for a while; a bot's telescope is simply spent.
#pragma once

#include "engine/object/component.hpp"

class Telescope : public engine::Behaviour<Telescope> {
public:
    static constexpr int iContinueTime = 10;

    void useItem(bool bPlayer);
    void beginTelescopeEffect();
};
