// A sphere around a point of the object. It grows with the object's largest scale.
#pragma once

#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

class SphereCollider final : public Behaviour<SphereCollider, Collider> {
public:
    explicit SphereCollider(float radius = 0.5f, bool trigger = false)
        : Behaviour(Shape::Sphere), radius_(radius) {
        setTrigger(trigger);
    }

    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    Sphere worldSphere() const {
        Sphere s;
        worldSphere(s.center, s.radius);
        return s;
    }
    // The same, into two values; the contact pass asks this of every sphere at every step.
    void worldSphere(glm::vec3& center, float& radius) const {
        const Transform& t = transform();
        if (!gameObject().parent() && center_ == glm::vec3(0)) {
            const glm::vec3& s = t.localScale();
            center = t.localPosition();
            radius = radius_ * std::max(std::abs(s.x), std::max(std::abs(s.y), std::abs(s.z)));
            return;
        }
        const Sphere slow = worldSphereSlow();
        center = slow.center;
        radius = slow.radius;
    }

private:
    Sphere worldSphereSlow() const;
    glm::vec3 center_{0};
    float radius_;
};

}  // namespace engine
