/*
 * Copies the state of every collider in play into flat bodies, sorts them into a grid and runs
 * both the trigger pass and the queries on those copies. sync() builds the copies. step() always
 * calls it, while the queries call it only when the move or edit counter has changed since the
 * last one. step() searches the grid for each body that has hooks, lets the tracker tell new
 * contacts from old ones, and gathers events that dispatch() delivers after sorting. Events hold
 * handles rather than bodies, so a handler may run a query, and with it another sync(), while
 * reports are still going out.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/ray_hits.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/world_query.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// What the grid keeps beside each entry, so that most candidates are settled without their body.
constexpr std::uint32_t kGridTrigger = 1;
// Set when the object has any 3D contact hook. step() reads it to decide which side of a pair
// drives, so it must agree with the body's hooks.
constexpr std::uint32_t kGridListens = 2;

struct PhaseHooks {
    std::uint32_t hook;
    const char* name;
};
// Indexed by the value of ContactPhase, so the rows must keep the order Exit, Enter, Stay (0, 1,
// 2).
constexpr PhaseHooks kTriggerHooks[] = {
    {kHookTriggerExit, "onTriggerExit"},
    {kHookTriggerEnter, "onTriggerEnter"},
    {kHookTriggerStay, "onTriggerStay"},
};

}  // namespace

// The check comes before anything is registered. When it throws, the destructor does not run, so
// the first world stays current.
PhysicsWorld::PhysicsWorld(Runtime& runtime, float cellSize) : runtime_(runtime), grid_(cellSize) {
    if (current_) throw std::logic_error("only one 3D physics world at a time");
    current_ = this;
    runtime_.addSystem(this);
    // Colliders that woke before the world did.
    for (Scene* s : {&runtime_.persistentScene(), runtime_.activeScene()}) {
        if (!s) continue;
        // A slot below 0 means the collider is in no world, which keeps one that already has a
        // slot from being added twice.
        for (const auto& o : s->objects())
            for (const auto& c : o->components())
                if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->awoken() && col->slot_ < 0)
                    add(*col);
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders may outlive the world. Setting their slot back to -1 lets the constructor of a
    // later world pick them up.
    for (std::uint32_t s = 0; s < slots_.size(); ++s)
        if (Collider* c = slots_.at(s)) c->slot_ = -1;
    runtime_.removeSystem(this);
    current_ = nullptr;
}

// known_ runs parallel to the slots. The entry is overwritten whole, so a reused slot keeps
// nothing of its former collider, and the raised edit counter makes the next query sync.
void PhysicsWorld::add(Collider& c) {
    const std::uint32_t slot = slots_.add(c);
    c.slot_ = static_cast<int>(slot);
    if (known_.size() <= slot) known_.resize(slot + 1);
    known_[slot] = Known{&c, &c.gameObject()};
    ++Collider::edits_;
}

void PhysicsWorld::remove(Collider& c) {
    const auto slot = static_cast<std::uint32_t>(c.slot_);
    slots_.remove(slot);
    known_[slot] = Known{};
    // The tracker otherwise grows only in step(), so a collider added and removed between two
    // steps may have a slot it has no list for yet. forget() indexes without a check, so the
    // resize has to come first.
    tracker_.resize(slots_.size());
    tracker_.forget(slot);
    ++Collider::edits_;
}

// Rebuilds bodies, boxes and grid from known_. Slots are walked upwards, so body indices rise with
// slot numbers, and step() relies on that when it compares indices to choose a driver.
void PhysicsWorld::sync() {
    bodies_.clear();
    boxes_.clear();
    grid_.clear();
    bodyOf_.assign(slots_.size(), -1);
    const bool newComponents = runtime_.componentsMade() != componentsSeen_;
    componentsSeen_ = runtime_.componentsMade();
    const auto count = static_cast<std::uint32_t>(known_.size());
    for (std::uint32_t s = 0; s < count; ++s) {
        // Where objects stand is scattered over memory: ask for it some slots ahead of its turn.
        if (s + 8 < count)
            if (const GameObject* ahead = known_[s + 8].object) {
                __builtin_prefetch(&ahead->transform().localPosition());
                __builtin_prefetch(&ahead->children());  // beside the parent link
            }
        Known& k = known_[s];
        if (!k.collider) continue;
        // Shape, trigger flag and sphere measures are kept from sync to sync and read from the
        // collider again only when the entry is stale. Position and scale are read every time.
        if (k.stale) {
            Collider& c = *k.collider;
            k.shape = c.shape();
            k.trigger = c.isTrigger();
            k.inPlay = c.inPlay_;
            if (k.shape == Collider::Shape::Sphere) {
                const auto& sphere = static_cast<const SphereCollider&>(c);
                k.center = sphere.center();
                k.radius = sphere.radius();
            }
            k.stale = false;
        }
        // Objects marked for destruction still pass here; their reports are dropped when told.
        if (!k.inPlay) continue;
        // An object without hooks can gain some only through a new component, so it is looked at
        // again only when components were made since the last sync. One that has hooks is asked
        // every time, since its components may be on their way out.
        if (newComponents || k.hooks) k.hooks = contactHooks(*k.object) & kHooksContact3D;
        // Filled in place: a body built aside and copied in stalls on its own stores.
        const auto index = static_cast<std::uint32_t>(bodies_.size());
        Body& b = bodies_.emplace_back();
        b.collider = k.collider;
        b.object = k.object;
        b.slot = s;
        b.hooks = k.hooks;
        b.shape = k.shape;
        b.trigger = k.trigger;
        glm::vec3 lo, hi;
        if (k.shape == Collider::Shape::Sphere) {
            glm::vec3 center;
            float radius;
            const Transform& t = k.object->transform();
            // Without a parent or an offset, rotation cannot move the centre, so the local
            // position is already the world centre. The largest absolute scale sets the radius:
            // 0.5 with scale (1, -3, 2) gives 1.5.
            if (!k.object->parent() && k.center == glm::vec3(0)) {
                const glm::vec3& scale = t.localScale();
                center = t.localPosition();
                radius = k.radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            } else {
                static_cast<SphereCollider*>(k.collider)->worldSphere(center, radius);
            }
            b.sphere.center = center;
            b.sphere.radius = radius;
            lo = center - radius;
            hi = center + radius;
        } else {
            // An index rather than a pointer, because boxes_ may move its contents as it grows.
            b.box = static_cast<std::uint32_t>(boxes_.size());
            const Aabb box = boxes_.emplace_back(static_cast<BoxCollider*>(k.collider)->worldBox()).bounds();
            lo = box.min;
            hi = box.max;
        }
        bodyOf_[s] = static_cast<std::int32_t>(index);
        // The grid leaves out bounds that are not finite, but the body and its bodyOf_ entry
        // remain. Such a collider still counts as live, so its earlier contacts can end with an
        // exit.
        grid_.add(lo, hi, index, (b.trigger ? kGridTrigger : 0u) | (b.hooks ? kGridListens : 0u));
    }
    grid_.build();
    syncedMoves_ = Transform::changeCount();
    syncedEdits_ = Collider::edits();
}

void PhysicsWorld::syncIfStale() {
    // Components made since the last sync do not count here: they can change hooks, which queries
    // never read.
    if (syncedMoves_ != Transform::changeCount() || syncedEdits_ != Collider::edits()) sync();
}

// Padded so that rounding cannot hide a candidate from the grid search; touching() then decides on
// the exact shapes.
Aabb PhysicsWorld::boundsOf(const Body& b) const {
    return (b.shape == Collider::Shape::Sphere ? b.sphere.bounds() : boxes_[b.box].bounds()).padded();
}

bool PhysicsWorld::touching(const Body& a, const Body& b) const {
    using S = Collider::Shape;
    if (a.shape == S::Sphere && b.shape == S::Sphere) [[likely]]
        return overlap(a.sphere, b.sphere);
    if (a.shape == S::Sphere)
        return b.shape == S::Sphere ? overlap(a.sphere, b.sphere) : overlap(a.sphere, boxes_[b.box]);
    return b.shape == S::Sphere ? overlap(b.sphere, boxes_[a.box]) : overlap(boxes_[a.box], boxes_[b.box]);
}

// The older collider becomes a, whichever side drove the search: orders 9 and 4 are stored as 4,
// 9. The sort and the order of telling both build on this.
void PhysicsWorld::record(ContactPhase phase, const Body& x, const Body& y) {
    const std::uint64_t ox = x.collider->order(), oy = y.collider->order();
    const bool xFirst = ox < oy;
    const Body& a = xFirst ? x : y;
    const Body& b = xFirst ? y : x;
    events_.push_back(ContactEvent{phase,
                                   ContactKind::Trigger,
                                   a.collider->handle(),
                                   b.collider->handle(),
                                   std::min(ox, oy),
                                   std::max(ox, oy),
                                   {}});
}

void PhysicsWorld::step() {
    sync();
    tracker_.resize(slots_.size());
    events_.clear();
    auto drives = [this](std::uint32_t s) { return bodyOf_[s] >= 0 && bodies_[bodyOf_[s]].hooks != 0; };
    // A collider that no longer drives loses its list without exits. If the list stayed, contacts
    // from before the pause would count as going on once it drives again.
    for (std::uint32_t s = 0; s < slots_.size(); ++s)
        if (!tracker_.empty(s) && !drives(s)) tracker_.forget(s);

    // The generation tells a reused slot from the partner known before, and bodyOf_ tells whether
    // that partner is in play now.
    auto live = [this](std::uint32_t slot, std::uint32_t gen) {
        return slots_.generation(slot) == gen && bodyOf_[slot] >= 0;
    };
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& l = bodies_[i];
        if (l.hooks == 0) continue;
        tracker_.begin(l.slot, live);
        grid_.query(boundsOf(l), [&](std::uint32_t j, std::uint32_t flags) {
            // At least one side must be a trigger. The flags settle this without loading the other
            // body.
            if (!l.trigger && !(flags & kGridTrigger)) return;
            // Of two listeners, the one in the lower slot drives the pair; slots stay put.
            if ((flags & kGridListens) && j < i) return;
            // If bodies 2 and 5 both listen, the search of 2 takes the pair and that of 5 skips
            // it. If only 5 listens, 2 lacks the flag and 5 drives.
            const Body& o = bodies_[j];
            // The search also finds the driver itself; the object test drops it, along with other
            // colliders on the same object.
            if (o.object == l.object || !touching(l, o)) return;
            const std::uint32_t hooks = l.hooks | o.hooks;
            // touch() must run for every touching pair, even when no hook wants an enter or stay,
            // or end() would take the contact for finished. A first touch returns -1 and gives
            // Enter; at the next step it returns the stored 0 and gives Stay.
            if (tracker_.touch(o.slot, slots_.generation(o.slot), 0) < 0) {
                if (hooks & kHookTriggerEnter) record(ContactPhase::Enter, l, o);
            } else if (hooks & kHookTriggerStay) {
                record(ContactPhase::Stay, l, o);
            }
        });
        tracker_.end([&](const ContactTracker::Partner& p) {
            // begin() has already dropped partners without a body, so bodyOf_ cannot be -1 here.
            const Body& o = bodies_[static_cast<std::size_t>(bodyOf_[p.slot])];
            if ((l.hooks | o.hooks) & kHookTriggerExit) record(ContactPhase::Exit, l, o);
        });
    }
    std::sort(events_.begin(), events_.end());
    dispatch();
}

void PhysicsWorld::dispatch() {
    for (const ContactEvent& e : events_) {
        auto* a = static_cast<Collider*>(HandleTable::get(e.a));
        auto* b = static_cast<Collider*>(HandleTable::get(e.b));
        // Asked again for each event, since handlers of earlier events may have destroyed or
        // switched off either side.
        if (!a || !b || !takesContacts(*a) || !takesContacts(*b)) continue;
        const PhaseHooks& ph = kTriggerHooks[static_cast<int>(e.phase)];
        auto call = [phase = e.phase](Component& c, Collider& other) {
            switch (phase) {
                case ContactPhase::Exit: c.onTriggerExit(other); break;
                case ContactPhase::Enter: c.onTriggerEnter(other); break;
                case ContactPhase::Stay: c.onTriggerStay(other); break;
            }
        };
        deliverContact<Collider>(e.a, e.b, ph.hook, ph.name, scratch_, call);
        // Needs only that the first collider still exists, not that it still takes contacts, so
        // the second side hears of the contact even if the first call marked the other object for
        // destruction.
        deliverContact<Collider>(e.b, e.a, ph.hook, ph.name, scratch_, call);
    }
}

// Queries

std::optional<RayHit3> PhysicsWorld::rayHit(const Body& b, const glm::vec3& origin, const glm::vec3& dir,
                                            float dist) const {
    // Qualified because the member raycast hides the free functions of that name.
    if (b.shape == Collider::Shape::Sphere) return engine::raycast(origin, dir, dist, b.sphere);
    return engine::raycast(origin, dir, dist, boxes_[b.box]);
}

template <class Visit>
void PhysicsWorld::castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           const QueryFilter& filter, Visit&& visit) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away too. A direction of zero length
    // finds nothing, while an infinite distance passes.
    if (!(len > 0) || !(maxDistance >= 0)) return;
    // With a unit direction, distances are in world units: direction (0, 0, 2) with a maximum of 5
    // reaches 5 units, not 10.
    const glm::vec3 dir = direction / len;
    syncIfStale();
    grid_.query(segmentBounds(origin, dir, maxDistance), [&](std::uint32_t j, std::uint32_t) {
        const Body& b = bodies_[j];
        // Asks the live collider, because sync() also lets objects marked for destruction into
        // bodies_.
        if (!takesContacts(*b.collider) || !filter.accepts(*b.object, b.trigger)) return;
        if (auto hit = rayHit(b, origin, dir, maxDistance))
            visit(RaycastHit{Ref<Collider>(b.collider), origin + dir * hit->distance, hit->normal,
                             hit->distance},
                  b.collider->order());
    });
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    return nearestHit<RaycastHit>(
        [&](auto&& visit) { castRay(origin, direction, maxDistance, filter, visit); });
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, const QueryFilter& filter) {
    // castRay visits hits in grid order, not by distance, so they still have to be sorted.
    return hitsNearestFirst<RaycastHit>(
        [&](auto&& visit) { castRay(origin, direction, maxDistance, filter, visit); });
}

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius,
                                                       const QueryFilter& filter) {
    syncIfStale();
    const Sphere probe{center, radius};
    // The creation order comes first in the pair, so the plain sort below puts the results in that
    // order instead of the grid's.
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    grid_.query(probe.bounds().padded(), [&](std::uint32_t j, std::uint32_t) {
        const Body& b = bodies_[j];
        if (!takesContacts(*b.collider) || !filter.accepts(*b.object, b.trigger)) return;
        const bool hit =
            b.shape == Collider::Shape::Sphere ? overlap(probe, b.sphere) : overlap(probe, boxes_[b.box]);
        if (hit) found.emplace_back(b.collider->order(), b.collider);
    });
    std::sort(found.begin(), found.end());
    std::vector<Ref<Collider>> out;
    out.reserve(found.size());
    for (auto& f : found) out.emplace_back(f.second);
    return out;
}

// The static face of the queries.

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, const QueryFilter& filter) {
    // current() is null before a world is made and again once it is destroyed, so these calls are
    // valid at either time and return an empty result.
    if (PhysicsWorld* w = PhysicsWorld::current()) return w->raycast(origin, direction, maxDistance, filter);
    return std::nullopt;
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, const QueryFilter& filter) {
    if (PhysicsWorld* w = PhysicsWorld::current())
        return w->raycastAll(origin, direction, maxDistance, filter);
    return {};
}

std::vector<Ref<Collider>> Physics::overlapSphere(const glm::vec3& center, float radius,
                                                  const QueryFilter& filter) {
    if (PhysicsWorld* w = PhysicsWorld::current()) return w->overlapSphere(center, radius, filter);
    return {};
}

}  // namespace engine
