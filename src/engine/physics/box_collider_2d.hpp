// A rectangle around a point of the object, turned and scaled with it.
#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

class BoxCollider2D final : public Behaviour<BoxCollider2D, Collider2D> {
public:
    explicit BoxCollider2D(const glm::vec2& size = glm::vec2(1), bool trigger = false)
        : Behaviour(Shape::Box), size_(size) {
        setTrigger(trigger);
    }

    const glm::vec2& size() const { return size_; }
    void setSize(const glm::vec2& size);

    Box2 worldBox() const;

private:
    glm::vec2 size_;
};

}  // namespace engine
