// The 3D contact pass and the 3D queries. At every physics step it finds the pairs of colliders
// that touch, compares them with the last step and reports trigger enter, stay and exit to the
// components on each collider's own object. Only colliders whose object has a component with 3D
// contact hooks drive the search, so pairs that nobody listens to are never looked at.
//
// Reports come after the whole search: exits, then enters, then stays, each in the creation order
// of the colliders, and both objects of a pair are told, the older first. A collider that is
// switched off, on an inactive object or on one marked for destruction takes no contacts; its
// pairs are dropped without an exit, also when that happens during the reports. A contact whose
// first side destroys its own object is still told to the other side: two snakes meeting head on
// both hear of it. Make the world after the runtime and let it go before; colliders join it when
// they wake.
#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/collider_slots.hpp"
#include "engine/physics/contact_grid.hpp"
#include "engine/physics/contact_report.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/runtime.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class PhysicsWorld final : public System {
public:
    // The cell size suits colliders up to about half of it; larger ones go to coarser levels.
    explicit PhysicsWorld(Runtime& runtime, float cellSize = 1.0f);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* current() { return current_; }

    void afterFixedUpdate() override { step(); }
    // One contact pass and its reports; the runtime runs it once per physics step.
    void step();

    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      const QueryFilter& filter);
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       const QueryFilter& filter);
    std::vector<Ref<Collider>> overlapSphere(const glm::vec3& center, float radius,
                                             const QueryFilter& filter);

    std::size_t colliderCount() const { return slots_.count(); }

private:
    friend class Collider;
    struct Body {
        Collider* collider;
        const GameObject* object;
        Sphere sphere;
        std::uint32_t slot;
        std::uint32_t hooks;  // contact hooks on its object
        std::uint32_t box;    // index into boxes_ for a box
        Collider::Shape shape;
        bool trigger;
    };

    void add(Collider& c);
    void remove(Collider& c);
    void sync();
    void syncIfStale();
    Aabb boundsOf(const Body& b) const;  // padded
    [[gnu::always_inline]] inline bool touching(const Body& a, const Body& b) const;
    std::optional<RayHit3> rayHit(const Body& b, const glm::vec3& origin, const glm::vec3& dir,
                                  float dist) const;
    void record(ContactPhase phase, const Body& x, const Body& y);
    void dispatch();
    template <class Visit>
    void castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 const QueryFilter& filter, Visit&& visit);

    Runtime& runtime_;
    ColliderSlots<Collider> slots_;
    ContactGrid grid_;
    ContactTracker tracker_;
    std::vector<Body> bodies_;
    std::vector<Box> boxes_;
    std::vector<std::int32_t> bodyOf_;  // by slot, -1 when it takes no contacts
    std::vector<ContactEvent> events_;
    std::vector<Handle> scratch_;
    std::uint64_t syncedMoves_ = ~0ull;
    std::uint64_t syncedEdits_ = ~0ull;
    static inline PhysicsWorld* current_ = nullptr;
};

}  // namespace engine
