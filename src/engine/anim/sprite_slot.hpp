// Anything that shows one named picture and can be told to show another: what an animator's sprite
// track swaps. Sprite components implement it; the animator finds it on the track's target.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SpriteSlot {
public:
    virtual ~SpriteSlot() = default;
    virtual std::string shownSprite() const = 0;
    virtual void showSprite(std::string_view name) = 0;
};

}  // namespace engine
