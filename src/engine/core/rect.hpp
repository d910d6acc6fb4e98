#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle; on screen, x grows right and y grows down.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    glm::vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    bool overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
