// Position, rotation and scale of an object, relative to its parent. World values are cached and
// recomputed only when something up the chain has changed.
//
// Things moved inside a physics step remember where they were before it, so that drawing can blend
// between the last two steps; anything moved outside a step, or snapped, is drawn where it is.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject& gameObject() const { return *owner_; }

    // World space.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    void setPosition(float x, float y, float z = 0) { setPosition({x, y, z}); }
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 lossyScale() const;
    // Axes of the object in the world: up is local +y, right +x, forward +z.
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    // Turns the object so that its up axis points along dir (in the x-y plane, about z).
    void setUp(const glm::vec3& dir);

    // Parent space.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s);
    void setLocalScale(float s) { setLocalScale(glm::vec3(s)); }

    // Turns about an axis of the object's own, in degrees (positive is counterclockwise seen
    // from the positive end of the axis).
    void rotate(const glm::vec3& localAxis, float degrees);
    void translate(const glm::vec3& delta) { setPosition(position() + delta); }

    // Local to world matrix.
    const glm::mat4& localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const {
        return glm::vec3(localToWorld() * glm::vec4(local, 1));
    }
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // Drawing: the matrix blended between the last two physics steps by alpha (0 = previous step).
    glm::mat4 blendedLocalToWorld(float alpha) const;
    glm::vec3 blendedPosition(float alpha) const { return glm::vec3(blendedLocalToWorld(alpha)[3]); }
    // Cancels the blend for this step: a jump to a new place is drawn at once.
    void snap();

    // Called by GameObject when the parent changes; keeps nothing, the caller decides.
    void markDirty() const;

    // Set by the runtime: the number of the physics step that is running, or 0 outside one.
    static void beginStep(std::uint64_t step) { currentStep_ = step; }
    static void endStep() { currentStep_ = 0; }

    // Goes up whenever any transform changes, so that whoever keeps world positions (the contact
    // queries) can tell when they are out of date.
    static std::uint64_t changeCount() { return changes_; }

private:
    friend class GameObject;
    void beforeChange();
    void updateWorld() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};

    mutable glm::mat4 world_{1};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;

    // Local values before the step that last moved this object.
    glm::vec3 prevPosition_{0};
    glm::quat prevRotation_{1, 0, 0, 0};
    glm::vec3 prevScale_{1};
    std::uint64_t movedInStep_ = 0;
    static inline std::uint64_t currentStep_ = 0;
    static inline std::uint64_t lastStep_ = 0;
    static inline std::uint64_t changes_ = 0;
    friend class Runtime;
};

}  // namespace engine
