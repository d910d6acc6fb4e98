// One slot light of the runway: lit while a plane flies in it, in the look of the airline level.
#pragma once

#include "engine/object/component.hpp"

#include <string>
#include <vector>

class RunSlot : public engine::Behaviour<RunSlot> {
public:
    // Pictures by airline level - 1.
    std::vector<std::string> empty;
    std::vector<std::string> full;

    void UpdateSprite(bool hasPlane);
};
