// One corner of a drawn triangle, in output pixels. Laid out as SDL lays out its own vertices so
// that batches go to the renderer without copying.
#pragma once

#include "engine/core/color.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline Color32 toColor32(const Color& c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

struct Vertex {
    glm::vec2 position;
    Color32 color;
    glm::vec2 uv;
};

// Opaque writes the source as it stands, alpha and all: for art with no transparent pixels it
// gives the same picture as Normal, and a software rasterizer fills it far quicker.
enum class Blend { Normal, Additive, Opaque };

}  // namespace engine
