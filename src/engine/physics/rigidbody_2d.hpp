// A 2D body. Nothing here moves by itself: the game needs no dynamics. A body only decides whether
// solid colliders on it and below it make collisions: they do while it is simulated, awake and not
// static. A body that is not simulated takes its colliders out of contacts and queries altogether.
#pragma once

#include "engine/object/component.hpp"

#include <cstdint>

namespace engine {

enum class BodyType2D : std::uint8_t { Dynamic, Kinematic, Static };

// Frozen axes; kept for the game's own use, since nothing moves bodies here.
enum RigidbodyConstraints2D : std::uint8_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D final : public Behaviour<Rigidbody2D> {
public:
    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D type) { bodyType_ = type; }
    std::uint8_t constraints() const { return constraints_; }
    void setConstraints(std::uint8_t constraints) { constraints_ = constraints; }
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    void sleep() { awake_ = false; }
    void wakeUp() { awake_ = true; }
    bool isAwake() const { return awake_; }
    bool isSleeping() const { return !awake_; }

    // Whether solid colliders on this body make collisions now.
    bool makesCollisions() const { return simulated_ && awake_ && bodyType_ != BodyType2D::Static; }

private:
    BodyType2D bodyType_ = BodyType2D::Dynamic;
    std::uint8_t constraints_ = kConstraintsNone;
    bool simulated_ = true;
    bool awake_ = true;
};

}  // namespace engine
