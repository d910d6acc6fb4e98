// A circle around a point of the object. It grows with the larger of the object's x and y scale.
#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

class CircleCollider2D final : public Behaviour<CircleCollider2D, Collider2D> {
public:
    explicit CircleCollider2D(float radius = 0.5f, bool trigger = false)
        : Behaviour(Shape::Circle), radius_(radius) {
        setTrigger(trigger);
    }

    float radius() const { return radius_; }
    void setRadius(float radius);

    Circle worldCircle() const;

private:
    float radius_;
};

}  // namespace engine
