// The 2D contact pass and the 2D queries. At every physics step it finds the pairs of colliders
// that touch and reports trigger and collision enter, stay and exit to the components on each
// collider's own object. Only colliders whose object has a component with 2D contact hooks drive
// the search, so pairs that nobody listens to are never looked at.
//
// The order of reports and the rules for colliders that are off, inactive or going are those of
// the 3D world. Make the world after the runtime and let it go before; colliders join it when they
// wake.
#pragma once

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collider_slots.hpp"
#include "engine/physics/contact_grid.hpp"
#include "engine/physics/contact_report.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/scene/runtime.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class PhysicsWorld2D final : public System {
public:
    explicit PhysicsWorld2D(Runtime& runtime, float cellSize = 1.0f);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    static PhysicsWorld2D* current() { return current_; }

    void afterFixedUpdate() override { step(); }
    void step();

    std::optional<RaycastHit2D> raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                        const QueryFilter& filter);
    std::vector<RaycastHit2D> raycastAll(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                         const QueryFilter& filter);
    std::vector<Ref<Collider2D>> overlapCircle(const glm::vec2& center, float radius,
                                               const QueryFilter& filter);
    std::vector<Ref<Collider2D>> overlapBox(const glm::vec2& center, const glm::vec2& size, float angle,
                                            const QueryFilter& filter);
    int overlapCollider(const Collider2D& self, Ref<Collider2D>* buffer, int capacity,
                        const QueryFilter& filter);

    void ignoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool isIgnoringCollision(const Collider2D& a, const Collider2D& b) const;

    std::size_t colliderCount() const { return slots_.count(); }

private:
    friend class Collider2D;
    struct Body {
        Collider2D* collider;
        const GameObject* object;
        const Rigidbody2D* rigidbody;
        Circle circle;
        std::uint32_t slot;
        std::uint32_t hooks;  // 2D contact hooks on its object
        std::uint32_t box;    // index into boxes_ for a box
        Collider2D::Shape shape;
        bool trigger;
        bool collides;  // its body makes collisions now
    };
    struct Probe {
        Collider2D::Shape shape;
        Circle circle;
        Box2 box;
    };

    void add(Collider2D& c);
    void remove(Collider2D& c);
    void sync();
    void syncIfStale();
    Aabb boundsOf(const Body& b) const;  // padded
    bool touching(const Body& a, const Body& b) const;
    bool touching(const Probe& p, const Body& b) const;
    Manifold2 contactOf(const Body& a, const Body& b) const;
    std::optional<RayHit2> rayHit(const Body& b, const glm::vec2& origin, const glm::vec2& dir,
                                  float dist) const;
    bool ignored(const Body& a, const Body& b) const;
    void record(ContactPhase phase, ContactKind kind, const Body& x, const Body& y, bool withPoints);
    void dispatch();
    template <class Visit>
    void castRay(const glm::vec2& origin, const glm::vec2& direction, float distance,
                 const QueryFilter& filter, Visit&& visit);
    template <class Visit>
    void overlapProbe(const Probe& probe, const QueryFilter& filter, Visit&& visit);

    Runtime& runtime_;
    ColliderSlots<Collider2D> slots_;
    ContactGrid grid_;
    ContactTracker tracker_;
    std::vector<Body> bodies_;
    std::vector<Box2> boxes_;
    std::vector<std::int32_t> bodyOf_;
    std::vector<ContactEvent> events_;
    std::vector<Handle> scratch_;
    std::vector<std::pair<std::uint64_t, Collider2D*>> found_;  // kept so that overlap allocates nothing
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;  // by creation order, older first
    std::uint64_t syncedMoves_ = ~0ull;
    std::uint64_t syncedEdits_ = ~0ull;
    static inline PhysicsWorld2D* current_ = nullptr;
};

}  // namespace engine
