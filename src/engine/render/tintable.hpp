// Anything drawn with a colour that animations and panels may change: sprites, world text, images
// and labels of the interface.
#pragma once

#include "engine/core/color.hpp"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(const Color& c) = 0;
};

}  // namespace engine
