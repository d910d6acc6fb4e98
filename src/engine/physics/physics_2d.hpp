// Queries of the 2D world, and the pairs it is told to ignore. Queries see the colliders as they
// stand at the moment of asking and find nothing while no 2D world exists.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/physics/query_filter.hpp"

#include <glm/glm.hpp>

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    glm::vec2 point{0};
    glm::vec2 normal{0};
    float distance = 0;
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray. A ray that starts inside a collider hits it at distance 0.
    static std::optional<RaycastHit2D> raycast(const glm::vec2& origin, const glm::vec2& direction,
                                               float distance = kInfinity, const QueryFilter& filter = {});
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> raycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance = kInfinity, const QueryFilter& filter = {});
    // Every collider touching the shape, in creation order. The box is turned by `angle` degrees.
    static std::vector<Ref<Collider2D>> overlapCircle(const glm::vec2& center, float radius,
                                                      const QueryFilter& filter = {});
    static std::vector<Ref<Collider2D>> overlapBox(const glm::vec2& center, const glm::vec2& size,
                                                   float angle, const QueryFilter& filter = {});

    // Contacts between the two colliders stop (with an exit if they touched) or may happen again.
    static void ignoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool isIgnoringCollision(const Collider2D& a, const Collider2D& b);
};

}  // namespace engine
