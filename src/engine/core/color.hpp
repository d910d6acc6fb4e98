// Colours are floats 0 to 1, straight (not premultiplied) alpha.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

using Color = glm::vec4;

// 0xRRGGBB or 0xRRGGBBAA written as rgb(0x3aa0ff) / rgba(0x3aa0ffcc).
constexpr Color rgb(std::uint32_t hex) {
    return Color(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f);
}
constexpr Color rgba(std::uint32_t hex) {
    return Color(((hex >> 24) & 0xff) / 255.0f, ((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f,
                 (hex & 0xff) / 255.0f);
}
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
