#include "engine/physics/rigidbody_2d.hpp"

#include "engine/physics/collider_2d.hpp"

namespace engine {

void Rigidbody2D::setSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    Collider2D::edited();  // queries leave out colliders on bodies that are not simulated
}

}  // namespace engine
