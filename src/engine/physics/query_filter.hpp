// Which colliders a query may find: by the layer of their object, and whether triggers count.
#pragma once

#include "engine/object/game_object.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

struct QueryFilter {
    std::vector<std::string> layers;  // empty: every layer
    bool hitTriggers = true;

    bool accepts(const GameObject& object, bool trigger) const {
        if (trigger && !hitTriggers) return false;
        return layers.empty() || std::find(layers.begin(), layers.end(), object.layer()) != layers.end();
    }
};

}  // namespace engine
