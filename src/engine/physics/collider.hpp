// The base of the 3D colliders: a shape on an object, seen by the 3D contact pass and queries.
// 3D contacts are triggers only (the game needs no solid 3D bodies): a pair is reported when at
// least one of the two is a trigger, to the components on each collider's own object.
#pragma once

#include "engine/object/component.hpp"
#include "engine/physics/shapes.hpp"

#include <cstdint>

namespace engine {

class Collider : public Component {
public:
    enum class Shape : std::uint8_t { Sphere, Box };

    Collider(const Collider& other);
    ~Collider() override;

    Shape shape() const { return shape_; }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // The bounds in the world as the object stands now.
    Aabb bounds() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Goes up with every change that queries must see: settings, switching on and off, colliders
    // coming and going. Moves are seen through the transforms' own count.
    static std::uint64_t edits() { return edits_; }

protected:
    explicit Collider(Shape shape) : shape_(shape) {}
    static void edited() { ++edits_; }

private:
    friend class PhysicsWorld;
    void leaveWorld();

    Shape shape_;
    bool isTrigger_ = false;
    int slot_ = -1;  // in the world, while registered
    // Switched on and on an active object, as the runtime last said (enable and disable); the
    // contact pass reads this rather than walk the object and its parents.
    bool inPlay_ = false;
    static inline std::uint64_t edits_ = 0;
};

}  // namespace engine
