/*
 * Ties 2D colliders to the 2D world and flattens their shapes into the x-y plane. A collider
 * registers in awake and leaves in onDestroy or its destructor, whichever comes first; being
 * disabled clears inPlay_ but keeps the slot. World shapes are computed from the transform at each
 * call, while changes to settings raise the edit count that queries watch.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_world_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
glm::vec2 worldPoint(const Transform& t, const glm::vec2& local) {
    // The offset lies at local z = 0, and the world z is dropped only after the full 3D transform.
    // A zero offset needs just the position, which spares an object without a parent the matrix.
    return glm::vec2(local == glm::vec2(0) ? t.position() : t.transformPoint(glm::vec3(local, 0)));
}
}  // namespace

// The copy takes the settings but neither the slot nor inPlay_, so it has to register through its
// own awake.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), shape_(other.shape_), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() { leaveWorld(); }

void Collider2D::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    edited();
}

void Collider2D::setOffset(const glm::vec2& offset) {
    offset_ = offset;
    edited();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Searched anew at each call, so the answer follows changes of parent.
    return gameObject().getComponentInParent<Rigidbody2D>();
}

Aabb Collider2D::bounds() const {
    if (shape_ == Shape::Circle) return static_cast<const CircleCollider2D*>(this)->worldCircle().bounds();
    return static_cast<const BoxCollider2D*>(this)->worldBox().bounds();
}

int Collider2D::overlap(Ref<Collider2D>* buffer, int capacity, const QueryFilter& filter) const {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? w->overlapCollider(*this, buffer, capacity, filter) : 0;
}

void Collider2D::awake() {
    if (PhysicsWorld2D* w = PhysicsWorld2D::current(); w && slot_ < 0) w->add(*this);
}
void Collider2D::onEnable() {
    inPlay_ = true;
    edited();
}
void Collider2D::onDisable() {
    inPlay_ = false;
    edited();
}
void Collider2D::onDestroy() { leaveWorld(); }

void Collider2D::leaveWorld() {
    // Makes a second call harmless, since both onDestroy and the destructor come here.
    if (slot_ < 0) return;
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) w->remove(*this);
    slot_ = -1;
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    edited();
}

Circle CircleCollider2D::worldCircle() const {
    const Transform& t = transform();
    const glm::vec3 s = glm::abs(t.lossyScale());
    // Scale z plays no part: radius 0.5 under scale (2, -3, 9) becomes 1.5.
    return Circle{worldPoint(t, offset()), radius_ * std::max(s.x, s.y)};
}

void BoxCollider2D::setSize(const glm::vec2& size) {
    size_ = size;
    edited();
}

Box2 BoxCollider2D::worldBox() const {
    const Transform& t = transform();
    const glm::vec3 x3 = t.rotation() * glm::vec3(1, 0, 0);
    glm::vec2 x(x3);
    const float len = glm::length(x);
    // Restores unit length after z is dropped: turned 60 degrees about y, the axis projects to
    // (0.5, 0) and becomes (1, 0) again. The box therefore turns in the plane but is not narrowed
    // by tilt.
    x = len > 1e-6f ? x / len : glm::vec2(1, 0);  // turned edge-on: keep the plane's own axes
    const glm::vec2 scale(t.lossyScale());
    // The second axis is the first turned a quarter counterclockwise, so (0, 1) pairs with (-1, 0)
    // and the two stay perpendicular whatever the tilt.
    return Box2{worldPoint(t, offset()), x, glm::vec2(-x.y, x.x), glm::abs(size_ * scale) * 0.5f};
}

}  // namespace engine
