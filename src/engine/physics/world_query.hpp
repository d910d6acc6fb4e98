// What the 2D and 3D queries share.
#pragma once

#include "engine/physics/shapes.hpp"

#include <cmath>

namespace engine {

// The bounds of the stretch a ray covers; an endless ray reaches to the grid's edge.
inline Aabb segmentBounds(const glm::vec3& origin, const glm::vec3& dir, float distance) {
    Aabb b{origin, origin};
    for (int a = 0; a < 3; ++a) {
        if (dir[a] == 0) continue;
        const float end =
            std::isinf(distance) ? std::copysign(distance, dir[a]) : origin[a] + dir[a] * distance;
        b.min[a] = std::min(b.min[a], end);
        b.max[a] = std::max(b.max[a], end);
    }
    for (int a = 0; a < 3; ++a) {
        const float big = std::max(std::abs(b.min[a]), std::abs(b.max[a]));
        const float e = 1e-5f * (1.0f + (std::isinf(big) ? std::abs(origin[a]) : big));
        b.min[a] -= e;
        b.max[a] += e;
    }
    return b;
}

}  // namespace engine
