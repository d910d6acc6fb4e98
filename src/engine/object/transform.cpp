/*
 * Keeps local values as the source and derives world values from them on demand. Setters pass
 * through beforeChange, which saves where a physics step found the object and marks it and its
 * descendants dirty; reads that need the cache reach updateWorld, which refreshes the ancestors
 * first. Drawing goes another way: it blends local values up the chain and leaves the cache alone.
 */
#include "engine/object/transform.hpp"

#include "engine/object/game_object.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
glm::mat4 compose(const glm::vec3& p, const glm::quat& r, const glm::vec3& s) {
    glm::mat4 m = glm::mat4_cast(r);
    // Scaling the columns of the rotation gives translation * rotation * scale, so scale acts
    // first, along the object's own axes.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(p, 1);
    return m;
}
}  // namespace

void Transform::markDirty() const {
    ++changes_;
    // updateWorld cleans the ancestors before the object itself, so whatever hangs below a dirty
    // transform is dirty already and the walk can stop. The count above must go up even then, as
    // the local values still change.
    if (dirty_) return;
    dirty_ = true;
    for (GameObject* c : owner_->children_) c->transform().markDirty();
}

void Transform::beforeChange() {
    // Only the first change in a step saves the old values: moved from x = 1 to 2 and then to 5 in
    // one step, the object blends from 1 to 5. Setters must call this before they store the new
    // value.
    if (currentStep_ != 0 && movedInStep_ != currentStep_) {
        prevPosition_ = localPosition_;
        prevRotation_ = localRotation_;
        prevScale_ = localScale_;
        movedInStep_ = currentStep_;
    } else if (currentStep_ == 0) {
        movedInStep_ = 0;
    }
    markDirty();
}

// Call it after the last move of the step: a setter that follows it in the same step saves
// previous values again, which turns the blend back on.
void Transform::snap() { movedInStep_ = 0; }

void Transform::updateWorld() const {
    if (!dirty_) return;
    const glm::mat4 local = compose(localPosition_, localRotation_, localScale_);
    if (GameObject* p = owner_->parent_) {
        const Transform& pt = p->transform();
        world_ = pt.localToWorld() * local;
        // Kept beside the matrix because the matrix columns also carry scale and could not be read
        // as a plain rotation.
        worldRotation_ = pt.rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const glm::mat4& Transform::localToWorld() const {
    updateWorld();
    return world_;
}

glm::vec3 Transform::position() const {
    if (!owner_->parent_) return localPosition_;
    return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(const glm::vec3& p) {
    if (GameObject* parent = owner_->parent_) {
        setLocalPosition(parent->transform().inverseTransformPoint(p));
    } else {
        setLocalPosition(p);
    }
}

glm::quat Transform::rotation() const {
    if (!owner_->parent_) return localRotation_;
    updateWorld();
    return worldRotation_;
}

void Transform::setRotation(const glm::quat& q) {
    if (GameObject* parent = owner_->parent_) {
        setLocalRotation(glm::inverse(parent->transform().rotation()) * q);
    } else {
        setLocalRotation(q);
    }
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    // Multiplies axis by axis and ignores the rotations in between, so it is only approximate for
    // a turned child under an unevenly scaled parent.
    for (GameObject* p = owner_->parent_; p; p = p->parent_) s *= p->transform().localScale_;
    return s;
}

void Transform::setUp(const glm::vec3& dir) {
    const float len = glm::length(glm::vec2(dir));
    if (len < 1e-12f) return;
    // Angle 0 leaves up at (0, 1), so dir (1, 0) gives atan2(-1, 0), a turn of -90 degrees. The
    // result replaces the whole world rotation, including any tilt about x or y.
    const float angle = std::atan2(-dir.x, dir.y);
    setRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
}

void Transform::setLocalPosition(const glm::vec3& p) {
    beforeChange();
    localPosition_ = p;
}

void Transform::setLocalRotation(const glm::quat& q) {
    beforeChange();
    localRotation_ = glm::normalize(q);
}

void Transform::setLocalScale(const glm::vec3& s) {
    beforeChange();
    localScale_ = s;
}

void Transform::rotate(const glm::vec3& localAxis, float degrees) {
    setLocalRotation(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(localAxis)));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1));
}

glm::mat4 Transform::blendedLocalToWorld(float alpha) const {
    glm::mat4 local;
    // With alpha 0.25, a move from x = 2 to 4 is drawn at 2.5. A movedInStep_ of 0 means moved
    // outside a step or snapped, and takes the current values.
    if (movedInStep_ != 0 && movedInStep_ == lastStep_ && alpha < 1.0f) {
        local = compose(glm::mix(prevPosition_, localPosition_, alpha),
                        glm::slerp(prevRotation_, localRotation_, alpha),
                        glm::mix(prevScale_, localScale_, alpha));
    } else {
        local = compose(localPosition_, localRotation_, localScale_);
    }
    // Each ancestor decides for itself whether it blends, so a still child follows a moving parent
    // smoothly.
    if (GameObject* p = owner_->parent_) return p->transform().blendedLocalToWorld(alpha) * local;
    return local;
}

}  // namespace engine
