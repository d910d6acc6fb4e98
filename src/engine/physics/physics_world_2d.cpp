/*
 * Keeps a flat snapshot of the colliders in play and answers both the contact pass and the queries
 * from it. sync() copies shapes, flags and hook bits into bodies_ and boxes_ and files their
 * bounds in grid_; step() rebuilds this every time, while queries rebuild it only when a transform
 * or collider change has been counted since. step() compares what touches now with what tracker_
 * remembers, gathers events_, sorts them and only then lets dispatch() run callbacks. Slots
 * outlive a rebuild but body indices do not, and bodyOf_ leads from one to the other. Physics2D
 * forwards to the current world, if there is one.
 */
#include "engine/physics/physics_world_2d.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/ray_hits.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/world_query.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Stored with a grid entry whose body has contact hooks, so step() can tell a fellow listener from
// the flags alone.
constexpr std::uint32_t kGridListens = 1;

struct PhaseHooks {
    std::uint32_t hook;
    const char* name;
};
// By kind, then by phase (exit, enter, stay).
constexpr PhaseHooks kHooks2D[2][3] = {
    {{kHookTriggerExit2D, "onTriggerExit2D"},
     {kHookTriggerEnter2D, "onTriggerEnter2D"},
     {kHookTriggerStay2D, "onTriggerStay2D"}},
    {{kHookCollisionExit2D, "onCollisionExit2D"},
     {kHookCollisionEnter2D, "onCollisionEnter2D"},
     {kHookCollisionStay2D, "onCollisionStay2D"}},
};
// These masks let step() drop a pair before any geometry when neither side listens to that kind of
// contact.
constexpr std::uint32_t kTriggerHooks2D = kHookTriggerEnter2D | kHookTriggerStay2D | kHookTriggerExit2D;
constexpr std::uint32_t kCollisionHooks2D =
    kHookCollisionEnter2D | kHookCollisionStay2D | kHookCollisionExit2D;

// The raw enum values are the table indices, so the order of ContactKind and ContactPhase must
// stay in line with the rows and columns of kHooks2D.
std::uint32_t hookOf(ContactKind kind, ContactPhase phase) {
    return kHooks2D[static_cast<int>(kind)][static_cast<int>(phase)].hook;
}

// Puts the smaller order first so that a pair has one key whichever way it is named: (7, 3) and
// (3, 7) both give (3, 7).
std::pair<std::uint64_t, std::uint64_t> pairKey(std::uint64_t x, std::uint64_t y) {
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

// The second axis is the first turned a quarter left, which keeps the two perpendicular. A size of
// (2, -4) gives half extents (1, 2), since the overlap tests need them non-negative.
Box2 turnedBox(const glm::vec2& center, const glm::vec2& size, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 x(std::cos(a), std::sin(a));
    return Box2{center, x, glm::vec2(-x.y, x.x), glm::abs(size) * 0.5f};
}

// Builds the report as self receives it: collider is the other side and otherCollider is self. The
// manifold's normal runs from the older collider to the younger, so towardsSelf is -1 for the
// older and 1 for the younger, and the reported normal points at self either way.
Collision2D collisionFor(Collider2D& self, Collider2D& other, const Manifold2& m, float towardsSelf) {
    Collision2D c;
    c.collider = Ref<Collider2D>(other);
    c.otherCollider = Ref<Collider2D>(self);
    c.gameObject = Ref<GameObject>(other.gameObject());
    c.contactCount = m.count;
    for (int i = 0; i < m.count; ++i) {
        auto& p = c.contacts[static_cast<std::size_t>(i)];
        p.point = m.points[static_cast<std::size_t>(i)];
        p.normal = m.normal * towardsSelf;
        p.separation = m.separation;
    }
    return c;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime, float cellSize) : runtime_(runtime), grid_(cellSize) {
    // This comes before anything is registered, so a refused second world leaves the runtime and
    // current_ as they were.
    if (current_) throw std::logic_error("only one 2D physics world at a time");
    current_ = this;
    runtime_.addSystem(this);
    // Colliders that woke before the world existed are taken in here. The slot_ < 0 test keeps one
    // that already has a slot from being added twice.
    for (Scene* s : {&runtime_.persistentScene(), runtime_.activeScene()}) {
        if (!s) continue;
        for (const auto& o : s->objects())
            for (const auto& c : o->components())
                if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->awoken() && col->slot_ < 0)
                    add(*col);
    }
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Colliders can outlive the world. Resetting slot_ marks them as belonging to none, which also
    // lets the constructor of a later world take them in.
    for (std::uint32_t s = 0; s < slots_.size(); ++s)
        if (Collider2D* c = slots_.at(s)) c->slot_ = -1;
    runtime_.removeSystem(this);
    current_ = nullptr;
}

void PhysicsWorld2D::add(Collider2D& c) {
    c.slot_ = static_cast<int>(slots_.add(c));
    Collider2D::edited();
}

// Needs a collider that holds a slot, since slot_ is cast to unsigned and used as an index.
void PhysicsWorld2D::remove(Collider2D& c) {
    const auto slot = static_cast<std::uint32_t>(c.slot_);
    slots_.remove(slot);
    // Elsewhere the tracker grows only in step(), so a collider added since the last step may have
    // a slot beyond its end. It has to grow before forget() can index it.
    tracker_.resize(slots_.size());
    tracker_.forget(slot);
    if (!ignoredPairs_.empty()) {
        // Pairs are keyed by creation order and not by slot, so the whole set is searched. If the
        // collider is added again, its ignored pairs have to be set again.
        const std::uint64_t order = c.order();
        std::erase_if(ignoredPairs_,
                      [order](const auto& p) { return p.first == order || p.second == order; });
    }
    Collider2D::edited();
}

void PhysicsWorld2D::sync() {
    bodies_.clear();
    boxes_.clear();
    grid_.clear();
    // -1 marks a slot without a body: empty, out of play, being destroyed, or on a body that is
    // not simulated.
    bodyOf_.assign(slots_.size(), -1);
    for (std::uint32_t s = 0; s < slots_.size(); ++s) {
        slots_.prefetchAhead(s);
        Collider2D* c = slots_.at(s);
        // Objects marked for destruction still pass here; their reports are dropped when told.
        if (!c || !c->inPlay_ || c->destroying()) continue;
        const Rigidbody2D* rb = c->attachedRigidbody();
        if (rb && !rb->simulated()) continue;
        const auto index = static_cast<std::uint32_t>(bodies_.size());
        Body& b = bodies_.emplace_back();
        b.collider = c;
        b.object = &c->gameObject();
        b.rigidbody = rb;
        b.slot = s;
        b.hooks = contactHooks(*b.object) & kHooksContact2D;
        b.shape = c->shape();
        b.trigger = c->isTrigger();
        // Read by step(), which syncs first, so a body that falls asleep or turns static is seen
        // at the next step without being counted as an edit.
        b.collides = rb && rb->makesCollisions();
        Aabb bounds;
        if (b.shape == Collider2D::Shape::Circle) {
            b.circle = static_cast<CircleCollider2D*>(c)->worldCircle();
            bounds = b.circle.bounds();
        } else {
            b.box = static_cast<std::uint32_t>(boxes_.size());
            bounds = boxes_.emplace_back(static_cast<BoxCollider2D*>(c)->worldBox()).bounds();
        }
        bodyOf_[s] = static_cast<std::int32_t>(index);
        // Bounds go in unpadded; the searching side pads its own in boundsOf() and overlapProbe().
        // The id is the body index, which holds only until the next sync.
        grid_.add(bounds.min, bounds.max, index, b.hooks ? kGridListens : 0u);
    }
    grid_.build();
    // Remembering both counters is what lets syncIfStale() skip the rebuild when several queries
    // follow each other with nothing changed between them.
    syncedMoves_ = Transform::changeCount();
    syncedEdits_ = Collider2D::edits();
}

void PhysicsWorld2D::syncIfStale() {
    if (syncedMoves_ != Transform::changeCount() || syncedEdits_ != Collider2D::edits()) sync();
}

Aabb PhysicsWorld2D::boundsOf(const Body& b) const {
    return (b.shape == Collider2D::Shape::Circle ? b.circle.bounds() : boxes_[b.box].bounds()).padded();
}

// Overlap has no direction, so a box and a circle are simply swapped to fit the circle-first
// overload.
bool PhysicsWorld2D::touching(const Body& a, const Body& b) const {
    using S = Collider2D::Shape;
    if (a.shape == S::Circle)
        return b.shape == S::Circle ? overlap(a.circle, b.circle) : overlap(a.circle, boxes_[b.box]);
    return b.shape == S::Circle ? overlap(b.circle, boxes_[a.box]) : overlap(boxes_[a.box], boxes_[b.box]);
}

bool PhysicsWorld2D::touching(const Probe& p, const Body& b) const {
    using S = Collider2D::Shape;
    if (p.shape == S::Circle)
        return b.shape == S::Circle ? overlap(p.circle, b.circle) : overlap(p.circle, boxes_[b.box]);
    return b.shape == S::Circle ? overlap(b.circle, p.box) : overlap(p.box, boxes_[b.box]);
}

// The normal must run from a to b. For a box and a circle the manifold is computed with the circle
// first, which gives a normal from b to a, so it is turned round afterwards.
Manifold2 PhysicsWorld2D::contactOf(const Body& a, const Body& b) const {
    using S = Collider2D::Shape;
    if (a.shape == S::Circle)
        return b.shape == S::Circle ? manifold(a.circle, b.circle) : manifold(a.circle, boxes_[b.box]);
    if (b.shape == S::Box) return manifold(boxes_[a.box], boxes_[b.box]);
    Manifold2 m = manifold(b.circle, boxes_[a.box]);
    m.normal = -m.normal;
    return m;
}

bool PhysicsWorld2D::ignored(const Body& a, const Body& b) const {
    // With no ignored pairs the key is never built or looked up, which keeps the usual case cheap
    // inside the pair loop.
    return !ignoredPairs_.empty() &&
           ignoredPairs_.count(pairKey(a.collider->order(), b.collider->order())) != 0;
}

void PhysicsWorld2D::record(ContactPhase phase, ContactKind kind, const Body& x, const Body& y,
                            bool withPoints) {
    // Whichever side drove the pair, the older collider becomes a, and the manifold is computed in
    // that order. With orders 9 for x and 4 for y, a is y and the event carries 4, then 9.
    // dispatch() relies on this for the sign of its normals.
    const std::uint64_t ox = x.collider->order(), oy = y.collider->order();
    const bool xFirst = ox < oy;
    const Body& a = xFirst ? x : y;
    const Body& b = xFirst ? y : x;
    ContactEvent e{
        phase, kind, a.collider->handle(), b.collider->handle(), std::min(ox, oy), std::max(ox, oy), {}};
    if (withPoints) e.manifold = contactOf(a, b);
    events_.push_back(e);
}

void PhysicsWorld2D::step() {
    sync();
    tracker_.resize(slots_.size());
    events_.clear();
    // A slot drives when its collider has a body this step and its object listens. What other
    // slots remembered is dropped without an exit event.
    auto drives = [this](std::uint32_t s) { return bodyOf_[s] >= 0 && bodies_[bodyOf_[s]].hooks != 0; };
    for (std::uint32_t s = 0; s < slots_.size(); ++s)
        if (!tracker_.empty(s) && !drives(s)) tracker_.forget(s);

    // A slot can be reused, so the generation tells whether a remembered partner is still the same
    // collider, and bodyOf_ whether it is still in play.
    auto live = [this](std::uint32_t slot, std::uint32_t gen) {
        return slots_.generation(slot) == gen && bodyOf_[slot] >= 0;
    };
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
        const Body& l = bodies_[i];
        if (l.hooks == 0) continue;
        tracker_.begin(l.slot, live);
        grid_.query(boundsOf(l), [&](std::uint32_t j, std::uint32_t flags) {
            // Of two listeners, the one in the lower slot drives the pair; slots stay put.
            if ((flags & kGridListens) && j < i) return;
            // The same-object test also drops the listener itself, which its own search finds.
            // Colliders that share a rigidbody never report each other.
            const Body& o = bodies_[j];
            if (o.object == l.object || (l.rigidbody && l.rigidbody == o.rigidbody)) return;
            ContactKind kind;
            std::uint32_t kindHooks;
            // One trigger is enough to make the pair a trigger contact, whatever the bodies are.
            // Two solid colliders need at least one body that makes collisions now.
            if (l.trigger || o.trigger) {
                kind = ContactKind::Trigger;
                kindHooks = kTriggerHooks2D;
            } else if (l.collides || o.collides) {
                kind = ContactKind::Collision;
                kindHooks = kCollisionHooks2D;
            } else {
                return;
            }
            const std::uint32_t hooks = l.hooks | o.hooks;
            // The cheap tests run before the exact shapes. A pair that leaves here is not marked
            // through touch(), so a contact remembered from an earlier step comes out of end() as
            // an exit; this is how ignoring a touching pair ends its contact.
            if (!(hooks & kindHooks) || ignored(l, o) || !touching(l, o)) return;
            // Returns the kind remembered for this partner, or a negative number if there was
            // none. Same kind means stay, another kind means exit and then enter, and none means
            // enter alone.
            const int was =
                tracker_.touch(o.slot, slots_.generation(o.slot), static_cast<std::uint8_t>(kind));
            const bool points = kind == ContactKind::Collision;
            if (was == static_cast<int>(kind)) {
                if (hooks & hookOf(kind, ContactPhase::Stay)) record(ContactPhase::Stay, kind, l, o, points);
                return;
            }
            if (was >= 0) {  // went from trigger to collision or back: the old contact ends first
                const auto old = static_cast<ContactKind>(was);
                if (hooks & hookOf(old, ContactPhase::Exit)) record(ContactPhase::Exit, old, l, o, false);
            }
            if (hooks & hookOf(kind, ContactPhase::Enter)) record(ContactPhase::Enter, kind, l, o, points);
        });
        // Partners refused by live must be gone by now, because bodyOf_[p.slot] is used as an
        // index without a check. Exits carry an empty manifold, as the shapes no longer meet.
        tracker_.end([&](const ContactTracker::Partner& p) {
            const Body& o = bodies_[static_cast<std::size_t>(bodyOf_[p.slot])];
            const auto kind = static_cast<ContactKind>(p.kind);
            if ((l.hooks | o.hooks) & hookOf(kind, ContactPhase::Exit))
                record(ContactPhase::Exit, kind, l, o, false);
        });
    }
    // Events were found in slot and grid order; sorting makes the reports independent of both.
    // Callbacks wait until the loops are done, since they may change the very colliders being
    // walked.
    std::sort(events_.begin(), events_.end());
    dispatch();
}

void PhysicsWorld2D::dispatch() {
    for (const ContactEvent& e : events_) {
        // Handles are looked up afresh for each event, because a callback for an earlier one may
        // have destroyed or switched off either collider.
        auto* a = static_cast<Collider2D*>(HandleTable::get(e.a));
        auto* b = static_cast<Collider2D*>(HandleTable::get(e.b));
        if (!a || !b || !takesContacts(*a) || !takesContacts(*b)) continue;
        const PhaseHooks& ph = kHooks2D[static_cast<int>(e.kind)][static_cast<int>(e.phase)];
        if (e.kind == ContactKind::Trigger) {
            auto call = [phase = e.phase](Component& c, Collider2D& other) {
                switch (phase) {
                    case ContactPhase::Exit: c.onTriggerExit2D(other); break;
                    case ContactPhase::Enter: c.onTriggerEnter2D(other); break;
                    case ContactPhase::Stay: c.onTriggerStay2D(other); break;
                }
            };
            deliverContact<Collider2D>(e.a, e.b, ph.hook, ph.name, scratch_, call);
            deliverContact<Collider2D>(e.b, e.a, ph.hook, ph.name, scratch_, call);
            continue;
        }
        // The normal runs from a to b: a is pushed back along it, b forward.
        const Collision2D forA = collisionFor(*a, *b, e.manifold, -1.0f);
        const Collision2D forB = collisionFor(*b, *a, e.manifold, 1.0f);
        auto callWith = [phase = e.phase](const Collision2D& c) {
            // Holds its report by reference; forA and forB last until the end of the loop body,
            // beyond both deliveries.
            return [phase, &c](Component& comp, Collider2D&) {
                switch (phase) {
                    case ContactPhase::Exit: comp.onCollisionExit2D(c); break;
                    case ContactPhase::Enter: comp.onCollisionEnter2D(c); break;
                    case ContactPhase::Stay: comp.onCollisionStay2D(c); break;
                }
            };
        };
        deliverContact<Collider2D>(e.a, e.b, ph.hook, ph.name, scratch_, callWith(forA));
        deliverContact<Collider2D>(e.b, e.a, ph.hook, ph.name, scratch_, callWith(forB));
    }
}

// Queries

std::optional<RayHit2> PhysicsWorld2D::rayHit(const Body& b, const glm::vec2& origin, const glm::vec2& dir,
                                              float dist) const {
    if (b.shape == Collider2D::Shape::Circle) return engine::raycast(origin, dir, dist, b.circle);
    return engine::raycast(origin, dir, dist, boxes_[b.box]);
}

template <class Visit>
void PhysicsWorld2D::castRay(const glm::vec2& origin, const glm::vec2& direction, float distance,
                             const QueryFilter& filter, Visit&& visit) {
    const float len = glm::length(direction);
    // Written as negations so that NaN is refused too. A distance of zero is allowed.
    if (!(len > 0) || !(distance >= 0)) return;
    // With a unit direction, hit distances are in world units: direction (3, 4) becomes (0.6,
    // 0.8), so a distance of 10 ends at origin + (6, 8).
    const glm::vec2 dir = direction / len;
    syncIfStale();
    grid_.query(segmentBounds(glm::vec3(origin, 0), glm::vec3(dir, 0), distance),
                [&](std::uint32_t j, std::uint32_t) {
                    const Body& b = bodies_[j];
                    // Whether the collider takes contacts and which layer it is on are asked of
                    // the live objects; the trigger flag comes from the snapshot.
                    if (!takesContacts(*b.collider) || !filter.accepts(*b.object, b.trigger)) return;
                    if (auto hit = rayHit(b, origin, dir, distance))
                        visit(RaycastHit2D{Ref<Collider2D>(b.collider), origin + dir * hit->distance,
                                           hit->normal, hit->distance},
                              b.collider->order());
                });
}

std::optional<RaycastHit2D> PhysicsWorld2D::raycast(const glm::vec2& origin, const glm::vec2& direction,
                                                    float distance, const QueryFilter& filter) {
    return nearestHit<RaycastHit2D>(
        [&](auto&& visit) { castRay(origin, direction, distance, filter, visit); });
}

std::vector<RaycastHit2D> PhysicsWorld2D::raycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                     float distance, const QueryFilter& filter) {
    return hitsNearestFirst<RaycastHit2D>(
        [&](auto&& visit) { castRay(origin, direction, distance, filter, visit); });
}

// Here visit is a test: returning false skips the body. Results stay in found_ as raw pointers,
// oldest collider first, and the next overlap query clears them, so callers turn them into Refs at
// once.
template <class Visit>
void PhysicsWorld2D::overlapProbe(const Probe& probe, const QueryFilter& filter, Visit&& visit) {
    syncIfStale();
    const Aabb bounds =
        (probe.shape == Collider2D::Shape::Circle ? probe.circle.bounds() : probe.box.bounds()).padded();
    found_.clear();
    grid_.query(bounds, [&](std::uint32_t j, std::uint32_t) {
        const Body& b = bodies_[j];
        if (!visit(b) || !takesContacts(*b.collider) || !filter.accepts(*b.object, b.trigger)) return;
        if (touching(probe, b)) found_.emplace_back(b.collider->order(), b.collider);
    });
    std::sort(found_.begin(), found_.end());
}

std::vector<Ref<Collider2D>> PhysicsWorld2D::overlapCircle(const glm::vec2& center, float radius,
                                                           const QueryFilter& filter) {
    overlapProbe(Probe{Collider2D::Shape::Circle, Circle{center, radius}, {}}, filter,
                 [](const Body&) { return true; });
    std::vector<Ref<Collider2D>> out;
    out.reserve(found_.size());
    for (auto& f : found_) out.emplace_back(f.second);
    return out;
}

std::vector<Ref<Collider2D>> PhysicsWorld2D::overlapBox(const glm::vec2& center, const glm::vec2& size,
                                                        float angle, const QueryFilter& filter) {
    overlapProbe(Probe{Collider2D::Shape::Box, {}, turnedBox(center, size, angle)}, filter,
                 [](const Body&) { return true; });
    std::vector<Ref<Collider2D>> out;
    out.reserve(found_.size());
    for (auto& f : found_) out.emplace_back(f.second);
    return out;
}

int PhysicsWorld2D::overlapCollider(const Collider2D& self, Ref<Collider2D>* buffer, int capacity,
                                    const QueryFilter& filter) {
    if (self.slot_ < 0 || capacity <= 0) return 0;
    // Must come before bodyOf_ is read, which may not yet reach the slot of a collider added since
    // the last sync.
    syncIfStale();
    const std::int32_t index = bodyOf_[static_cast<std::size_t>(self.slot_)];
    if (index < 0) return 0;
    const Body& me = bodies_[static_cast<std::size_t>(index)];
    // The probe holds copies, so the search does not lean on references into bodies_ or boxes_.
    Probe probe{me.shape, me.circle, me.shape == Collider2D::Shape::Box ? boxes_[me.box] : Box2{}};
    const GameObject* object = me.object;
    const Rigidbody2D* rb = me.rigidbody;
    overlapProbe(probe, filter,
                 [&](const Body& b) { return b.object != object && !(rb && b.rigidbody == rb); });
    // When the buffer is too small the oldest colliders win: with 5 found and a capacity of 3, the
    // first 3 by creation order are written and 3 is returned.
    const int n = std::min(capacity, static_cast<int>(found_.size()));
    for (int i = 0; i < n; ++i) buffer[i] = Ref<Collider2D>(found_[static_cast<std::size_t>(i)].second);
    return n;
}

// Affects contacts only, from the next step on; rays and overlap queries do not look at ignored
// pairs.
void PhysicsWorld2D::ignoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    const auto key = pairKey(a.order(), b.order());
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
}

bool PhysicsWorld2D::isIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
    return ignoredPairs_.count(pairKey(a.order(), b.order())) != 0;
}

// The static face of the queries.

std::optional<RaycastHit2D> Physics2D::raycast(const glm::vec2& origin, const glm::vec2& direction,
                                               float distance, const QueryFilter& filter) {
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) return w->raycast(origin, direction, distance, filter);
    return std::nullopt;
}

std::vector<RaycastHit2D> Physics2D::raycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, const QueryFilter& filter) {
    if (PhysicsWorld2D* w = PhysicsWorld2D::current())
        return w->raycastAll(origin, direction, distance, filter);
    return {};
}

std::vector<Ref<Collider2D>> Physics2D::overlapCircle(const glm::vec2& center, float radius,
                                                      const QueryFilter& filter) {
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) return w->overlapCircle(center, radius, filter);
    return {};
}

std::vector<Ref<Collider2D>> Physics2D::overlapBox(const glm::vec2& center, const glm::vec2& size,
                                                   float angle, const QueryFilter& filter) {
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) return w->overlapBox(center, size, angle, filter);
    return {};
}

void Physics2D::ignoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    // Without a world the request is dropped, not kept for a later one.
    if (PhysicsWorld2D* w = PhysicsWorld2D::current()) w->ignoreCollision(a, b, ignore);
}

bool Physics2D::isIgnoringCollision(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w && w->isIgnoringCollision(a, b);
}

}  // namespace engine
