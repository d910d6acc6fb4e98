// The base of the 2D colliders: a shape in the x-y plane on an object, seen by the 2D contact pass
// and queries (the z of positions is ignored). A pair where one is a trigger makes trigger
// contacts; two solid ones make collisions when at least one sits on a body that is simulated and
// awake (see Rigidbody2D). Colliders on one object, or on one body, never touch each other.
#pragma once

#include "engine/object/component.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/shapes.hpp"

#include <cstdint>
#include <span>

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    enum class Shape : std::uint8_t { Circle, Box };

    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    Shape shape() const { return shape_; }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    const glm::vec2& offset() const { return offset_; }
    void setOffset(const glm::vec2& offset);
    // The body on this object or the nearest one above it, if any.
    Rigidbody2D* attachedRigidbody() const;
    Aabb bounds() const;

    // Writes the colliders that overlap this one, in creation order, into the buffer and returns
    // how many it wrote; those beyond the capacity are not seen. Allocates nothing once warm.
    int overlap(Ref<Collider2D>* buffer, int capacity, const QueryFilter& filter = {}) const;
    int overlap(std::span<Ref<Collider2D>> buffer, const QueryFilter& filter = {}) const {
        return overlap(buffer.data(), static_cast<int>(buffer.size()), filter);
    }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Goes up with every change that the queries must see.
    static std::uint64_t edits() { return edits_; }
    static void edited() { ++edits_; }

protected:
    explicit Collider2D(Shape shape) : shape_(shape) {}

private:
    friend class PhysicsWorld2D;
    void leaveWorld();

    Shape shape_;
    bool isTrigger_ = false;
    glm::vec2 offset_{0};
    int slot_ = -1;
    bool inPlay_ = false;  // as for the 3D colliders
    static inline std::uint64_t edits_ = 0;
};

}  // namespace engine
