/*
 * Ties 3D colliders to the physics world and works out their world shapes from the transform. A
 * collider takes a slot in awake and keeps it while disabled; enabling only flips inPlay_. Changes
 * to settings or play state raise the shared edit count, by which queries learn that what they
 * hold is stale.
 */
#include "engine/physics/collider.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>

namespace engine {
namespace {
glm::vec3 worldPoint(const Transform& t, const glm::vec3& local) {
    return local == glm::vec3(0) ? t.position() : t.transformPoint(local);
}
}  // namespace

// slot_ and inPlay_ keep their defaults, so the copy is unregistered until its own awake.
Collider::Collider(const Collider& other)
    : Component(other), shape_(other.shape_), isTrigger_(other.isTrigger_) {}

// Does nothing if onDestroy has already given up the slot. The derived shape is gone by now, so
// bounds() must not be called from here on.
Collider::~Collider() { leaveWorld(); }

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    edited();
}

Aabb Collider::bounds() const {
    // The casts rely on each derived class passing its own Shape to the constructor.
    if (shape_ == Shape::Sphere) return static_cast<const SphereCollider*>(this)->worldSphere().bounds();
    return static_cast<const BoxCollider*>(this)->worldBox().bounds();
}

void Collider::awake() {
    if (PhysicsWorld* w = PhysicsWorld::current(); w && slot_ < 0) w->add(*this);
}
void Collider::onEnable() {
    inPlay_ = true;
    edited();
}
void Collider::onDisable() {
    inPlay_ = false;
    edited();
}
void Collider::onDestroy() { leaveWorld(); }

void Collider::leaveWorld() {
    if (slot_ < 0) return;
    if (PhysicsWorld* w = PhysicsWorld::current()) w->remove(*this);
    slot_ = -1;
}

void SphereCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    edited();
}
void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    edited();
}

Sphere SphereCollider::worldSphereSlow() const {
    const Transform& t = transform();
    const glm::vec3 s = glm::abs(t.lossyScale());
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, -3, 2) becomes
    // 1.5.
    return Sphere{worldPoint(t, center_), radius_ * std::max(s.x, std::max(s.y, s.z))};
}

void BoxCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    edited();
}
void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    edited();
}

Box BoxCollider::worldBox() const {
    const Transform& t = transform();
    // Half extents, made positive so that mirrored objects work: size (2, 1, 1) under scale (1,
    // -3, 1) gives (1, 1.5, 0.5).
    return Box{worldPoint(t, center_), glm::mat3_cast(t.rotation()), glm::abs(size_ * t.lossyScale()) * 0.5f};
}

}  // namespace engine
