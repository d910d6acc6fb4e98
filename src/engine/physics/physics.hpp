// Queries of the 3D world: rays and spheres. They see the colliders as they stand at the moment
// of asking, and find nothing while no 3D world exists.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/physics/query_filter.hpp"

#include <glm/glm.hpp>

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray. A ray that starts inside a collider does not hit that one.
    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, const QueryFilter& filter = {});
    // Every hit, nearest first.
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, const QueryFilter& filter = {});
    // Every collider touching the sphere, in creation order.
    static std::vector<Ref<Collider>> overlapSphere(const glm::vec3& center, float radius,
                                                    const QueryFilter& filter = {});
};

}  // namespace engine
