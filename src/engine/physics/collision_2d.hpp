// What a 2D collision hook is told: the colliders, the other object and where they touch.
#pragma once

#include "engine/core/handle.hpp"

#include <glm/glm.hpp>

#include <array>

namespace engine {

class Collider2D;
class GameObject;

struct ContactPoint2D {
    glm::vec2 point{0};
    // Points away from the other collider, the way this object would be pushed out.
    glm::vec2 normal{0, 1};
    float separation = 0;  // how far the two reach into each other, negative
};

struct Collision2D {
    Ref<Collider2D> collider;       // the other object's collider
    Ref<Collider2D> otherCollider;  // the collider of the object being told
    Ref<GameObject> gameObject;     // the other object
    // Points on the touching boundary; none when the collision ends.
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    const ContactPoint2D& contact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
};

}  // namespace engine
