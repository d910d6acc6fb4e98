// How far the round head may move before it meets a block that still has life. The head presses a
// hair into such a block, so that the contact pass sees the touch and spends it, but never further:
// however fast it climbs or far it is dragged in one frame, it cannot pass a block it has not
// broken.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class CircleCollider2D;
}

namespace block_clearance {

// How deep the head may press into a block.
inline constexpr float kReach = 0.02f;

// The part of an upward move `dy` (0 or more) that the head may make.
float climb(const engine::CircleCollider2D& head, float dy);
// The part of a sideways move `dx` (either sign) that the head may make.
float slide(const engine::CircleCollider2D& head, float dx);

}  // namespace block_clearance
