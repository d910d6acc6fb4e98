// A box around a point of the object, turned and scaled with it.
#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider final : public Behaviour<BoxCollider, Collider> {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1), bool trigger = false)
        : Behaviour(Shape::Box), size_(size) {
        setTrigger(trigger);
    }

    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

    Box worldBox() const;

private:
    glm::vec3 center_{0};
    glm::vec3 size_;
};

}  // namespace engine
