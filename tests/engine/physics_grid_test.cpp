// The grid must find exactly what a check of every pair finds. Random scenes (seeded) of spheres
// and turned boxes, or circles and turned rectangles, of many sizes, some moving, some parented,
// a few far away; over several steps the reports (enter, stay, exit, in order) and the answers of
// the queries are compared with a brute-force reckoning.

#include "physics_probe.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/sphere_collider.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace physics_test {
namespace {

constexpr int kPhases[] = {0, 1, 2};  // exit, enter, stay: the order reports come in
// Indexed by phase number, so sorting by that number gives the order of the reports; the 2D names
// are these with a suffix.
const char* const kNames3D[] = {"exit", "enter", "stay"};

// The z part is at least 0.1, so the axis cannot have zero length and normalize never divides by
// zero.
glm::quat randomTurn(Rng& rng) {
    const glm::vec3 axis =
        glm::normalize(glm::vec3(rng.range(-1.f, 1.f), rng.range(-1.f, 1.f), rng.range(0.1f, 1.f)));
    return glm::angleAxis(rng.range(0.f, 6.28f), axis);
}

// Reports expected from the pairs touching before and now: by phase, then by the older collider,
// then the newer; each pair tells the older side first. `kind` marks 2D triggers (0) and
// collisions (1) and chooses the names.
using PairKinds = std::map<std::pair<std::uint64_t, std::uint64_t>, int>;
// Example: (3,7) touched before, (3,7) and (4,9) touch now, and 4 and 7 listen. The events are a
// stay for (3,7) and an enter for (4,9); after sorting, the result is "enter 4<-9", "stay 7<-3".
std::vector<Heard> expectedReports(const PairKinds& before, const PairKinds& now,
                                   const std::set<std::uint64_t>& listening, bool twoD) {
    struct Event {
        int phase;
        std::pair<std::uint64_t, std::uint64_t> pair;
        int kind;
        bool operator<(const Event& o) const {
            return std::tie(phase, pair, kind) < std::tie(o.phase, o.pair, o.kind);
        }
    };
    std::vector<Event> events;
    for (auto& [pair, kind] : before) {
        auto it = now.find(pair);
        // A pair that goes on touching under another kind counts as an exit of the old kind and an
        // enter of the new, since the two have different report names.
        if (it == now.end() || it->second != kind) events.push_back({0, pair, kind});
    }
    for (auto& [pair, kind] : now) {
        auto it = before.find(pair);
        events.push_back({it != before.end() && it->second == kind ? 2 : 1, pair, kind});
    }
    // The loop over now mixes enters and stays in pair order; sorting puts the phase first.
    std::sort(events.begin(), events.end());
    std::vector<Heard> out;
    for (const Event& e : events) {
        std::string what = kNames3D[e.phase];
        if (twoD) what += e.kind == 0 ? "2D" : "C2D";
        // The keys are (older, newer), so telling first before second puts the older side first. A
        // side without a listener writes nothing.
        if (listening.count(e.pair.first)) out.push_back({what, e.pair.first, e.pair.second});
        if (listening.count(e.pair.second)) out.push_back({what, e.pair.second, e.pair.first});
    }
    return out;
}

// Keeps the order in which the query answered, so comparing with a sorted list checks the order as
// well as the set. The references must still be alive.
template <class C>
std::vector<std::uint64_t> ordersOf(const std::vector<Ref<C>>& found) {
    std::vector<std::uint64_t> out;
    for (auto& r : found) out.push_back(r->order());
    return out;
}

// Holds a random scene and works out its contacts by testing pairs directly. items is kept in
// creation order, and touchingPairs relies on that for its keys.
struct GridScene3D : PhysicsFixture {
    struct Item {
        GameObject* object;
        Collider* collider;
    };
    std::vector<Item> items;
    // The order() of the colliders whose object has a listener; both the pair check and the
    // expected reports consult it.
    std::set<std::uint64_t> listening;

    // The scene follows from the draws taken from rng, so adding, dropping or reordering one
    // changes everything built after it for that seed.
    void build(Rng& rng, int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* parent = nullptr;
            // items holds i entries here, so the drawn index must stay below i. Parents come from
            // earlier objects, which allows chains but no cycles. The first eleven objects take no
            // parent and skip this draw.
            if (i > 10 && rng.range(0, 8) == 0)
                parent = items[static_cast<std::size_t>(rng.range(0, i))].object;
            GameObject& o = createObject("o", parent);
            const bool far = rng.range(0, 60) == 0;
            const float spread = far ? 5000.f : 10.f;
            o.transform().setPosition(
                {rng.range(-spread, spread), rng.range(-spread, spread), rng.range(-2.f, 2.f)});
            if (rng.range(0, 3) == 0) o.transform().setRotation(randomTurn(rng));
            if (rng.range(0, 4) == 0)
                o.transform().setLocalScale({rng.range(0.5f, 2.f), rng.range(0.5f, 2.f), 1.f});
            const bool trigger = rng.range(0, 2) == 0;
            Collider* c;
            if (rng.range(0, 5) < 3) {
                // Mostly small spheres with a large one now and then, so that colliders of very
                // different reach meet in one scene.
                const float r = rng.range(0, 12) == 0 ? rng.range(2.f, 5.f) : rng.range(0.05f, 1.2f);
                auto& s = o.addComponent<SphereCollider>(r, trigger);
                if (rng.range(0, 4) == 0) s.setCenter({rng.range(-1.f, 1.f), rng.range(-1.f, 1.f), 0});
                c = &s;
            } else {
                auto& b = o.addComponent<BoxCollider>(
                    glm::vec3(rng.range(0.1f, 3.f), rng.range(0.1f, 3.f), rng.range(0.1f, 3.f)), trigger);
                if (rng.range(0, 4) == 0) b.setCenter({rng.range(-1.f, 1.f), 0, rng.range(-1.f, 1.f)});
                c = &b;
            }
            if (rng.range(0, 5) < 2) {
                o.addComponent<Listener3D>();
                // Each object gets a single collider, so this is also the one its listener finds
                // and logs.
                listening.insert(c->order());
            }
            items.push_back({&o, c});
        }
    }

    // The mixed overlap takes the sphere first, so the arguments are swapped when a is the box.
    // Whatever is not a sphere is cast to a box; a third shape would need its own branch here.
    static bool touching(const Collider& a, const Collider& b) {
        using S = Collider::Shape;
        auto sphere = [](const Collider& c) { return static_cast<const SphereCollider&>(c).worldSphere(); };
        auto box = [](const Collider& c) { return static_cast<const BoxCollider&>(c).worldBox(); };
        if (a.shape() == S::Sphere)
            return b.shape() == S::Sphere ? overlap(sphere(a), sphere(b)) : overlap(sphere(a), box(b));
        return b.shape() == S::Sphere ? overlap(sphere(b), box(a)) : overlap(box(a), box(b));
    }

    // Reads the transforms as they are now, so it must run after the physics step and before
    // anything moves. Parent and child are not exempt: in 3D they can touch like any other two.
    PairKinds touchingPairs() const {
        PairKinds out;
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const Collider& a = *items[i].collider;
                const Collider& b = *items[j].collider;
                // With no listener on either side nobody would report the contact, so the pair can
                // be left out without changing the expected log.
                if (!listening.count(a.order()) && !listening.count(b.order())) continue;
                if (!a.isTrigger() && !b.isTrigger()) continue;
                // a comes earlier in items and so has the lower order, which makes the key (older,
                // newer). The 0 is the trigger kind, the only one in 3D.
                if (touching(a, b)) out[{a.order(), b.order()}] = 0;
            }
        return out;
    }
};

// For each seed a new scene of 300 objects goes through twelve rounds: step the world, compare the
// log, compare five sets of queries, then move some objects for the next round.
TEST_F(GridScene3D, ContactsAndQueriesEqualACheckOfEveryPair) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Rng rng(seed);
        for (auto& it : items) destroy(*it.object);
        // The pointers are dropped before step() runs the frames that remove their objects.
        items.clear();
        listening.clear();
        step();
        // Whatever the clearing reported belongs to the last scene and would spoil the first
        // comparison.
        takeLog();
        build(rng, 300);
        // Starts empty for each seed, so every pair touching in the first step is expected as an
        // enter.
        PairKinds before;
        for (int s = 0; s < 12; ++s) {
            // Only the physics step, with no frame around it, so the reckoning below sees the same
            // positions as the world did.
            world.step();
            const PairKinds now = touchingPairs();
            ASSERT_EQ(takeLog(), expectedReports(before, now, listening, false)) << "step " << s;
            before = now;

            for (int q = 0; q < 5; ++q) {
                const Sphere probe{{rng.range(-10.f, 10.f), rng.range(-10.f, 10.f), 0}, rng.range(0.1f, 4.f)};
                std::vector<std::uint64_t> expected;
                for (auto& it : items) {
                    const Collider& c = *it.collider;
                    const bool hit = c.shape() == Collider::Shape::Sphere
                                         ? overlap(probe, static_cast<const SphereCollider&>(c).worldSphere())
                                         : overlap(probe, static_cast<const BoxCollider&>(c).worldBox());
                    if (hit) expected.push_back(c.order());
                }
                // The query has to answer in creation order, oldest first.
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(ordersOf(Physics::overlapSphere(probe.center, probe.radius)), expected);

                const glm::vec3 from{rng.range(-12.f, 12.f), rng.range(-12.f, 12.f), rng.range(-1.f, 1.f)};
                // The fixed z part keeps the vector from being zero before it is normalized.
                const glm::vec3 dir =
                    glm::normalize(glm::vec3(rng.range(-1.f, 1.f), rng.range(-1.f, 1.f), 0.05f));
                std::vector<std::pair<float, std::uint64_t>> rays;
                for (auto& it : items) {
                    const Collider& c = *it.collider;
                    auto hit =
                        c.shape() == Collider::Shape::Sphere
                            ? raycast(from, dir, 15.f, static_cast<const SphereCollider&>(c).worldSphere())
                            : raycast(from, dir, 15.f, static_cast<const BoxCollider&>(c).worldBox());
                    if (hit) rays.emplace_back(hit->distance, c.order());
                }
                // Pairs compare by distance and then by order, so among equally distant hits the
                // older collider comes first, and raycastAll must agree.
                std::sort(rays.begin(), rays.end());
                std::vector<std::uint64_t> rayOrders;
                for (auto& r : rays) rayOrders.push_back(r.second);
                std::vector<std::uint64_t> got;
                for (auto& h : Physics::raycastAll(from, dir, 15.f)) got.push_back(h.collider->order());
                EXPECT_EQ(got, rayOrders);
            }

            // Some move, some turn; children go with their parents.
            for (auto& it : items)
                if (rng.range(0, 3) == 0) {
                    // Moved after the comparisons, so the world and the reckoning both meet the
                    // new positions in the next round.
                    it.object->transform().translate({rng.range(-0.6f, 0.6f), rng.range(-0.6f, 0.6f), 0});
                    if (rng.range(0, 4) == 0) it.object->transform().setRotation(randomTurn(rng));
                }
        }
    }
}

// The 2D scene adds bodies, which decide whether two solids collide and whether a pair is exempt.
struct GridScene2D : PhysicsFixture {
    struct Item {
        GameObject* object;
        Collider2D* collider;
        // The body on this very object, or null. A child may still belong to the body of an
        // ancestor, so the pair check asks the collider instead.
        Rigidbody2D* body;
    };
    std::vector<Item> items;
    std::set<std::uint64_t> listening;

    void build(Rng& rng, int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* parent = nullptr;
            if (i > 10 && rng.range(0, 8) == 0)
                parent = items[static_cast<std::size_t>(rng.range(0, i))].object;
            GameObject& o = createObject("o", parent);
            const bool far = rng.range(0, 60) == 0;
            const float spread = far ? 5000.f : 8.f;
            // z plays no part in 2D.
            o.transform().setPosition(
                {rng.range(-spread, spread), rng.range(-spread, spread), rng.range(-5.f, 5.f)});
            // Turns about z alone, which keeps the shapes in the plane.
            if (rng.range(0, 3) == 0) o.transform().rotate({0, 0, 1}, rng.range(0.f, 360.f));
            if (rng.range(0, 4) == 0)
                o.transform().setLocalScale({rng.range(0.5f, 2.f), rng.range(0.5f, 2.f), 1.f});
            const bool trigger = rng.range(0, 3) == 0;
            Collider2D* c;
            if (rng.range(0, 2) == 0) {
                const float r = rng.range(0, 12) == 0 ? rng.range(2.f, 4.f) : rng.range(0.05f, 1.f);
                c = &o.addComponent<CircleCollider2D>(r, trigger);
            } else {
                c = &o.addComponent<BoxCollider2D>(glm::vec2(rng.range(0.1f, 3.f), rng.range(0.1f, 3.f)),
                                                   trigger);
            }
            if (rng.range(0, 4) == 0) c->setOffset({rng.range(-1.f, 1.f), rng.range(-1.f, 1.f)});
            Rigidbody2D* body = nullptr;
            // Objects with a parent get no body of their own, but they may hang below one that has
            // a body; that is how several colliders come to share one.
            if (!parent && rng.range(0, 2) == 0) {
                body = &o.addComponent<Rigidbody2D>();
                if (rng.range(0, 4) == 0) body->setBodyType(BodyType2D::Static);
            }
            if (rng.range(0, 5) < 2) {
                o.addComponent<Listener2D>();
                listening.insert(c->order());
            }
            items.push_back({&o, c, body});
        }
    }

    // Compares outlines alone; bodies and triggers are judged by the caller.
    static bool touching(const Collider2D& a, const Collider2D& b) {
        using S = Collider2D::Shape;
        auto circle = [](const Collider2D& c) {
            return static_cast<const CircleCollider2D&>(c).worldCircle();
        };
        auto box = [](const Collider2D& c) { return static_cast<const BoxCollider2D&>(c).worldBox(); };
        if (a.shape() == S::Circle)
            return b.shape() == S::Circle ? overlap(circle(a), circle(b)) : overlap(circle(a), box(b));
        return b.shape() == S::Circle ? overlap(circle(b), box(a)) : overlap(box(a), box(b));
    }

    // Bodies fall asleep and wake between steps, so a solid pair can enter or leave this map
    // without either side moving.
    PairKinds touchingPairs() const {
        PairKinds out;
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const Collider2D& a = *items[i].collider;
                const Collider2D& b = *items[j].collider;
                if (!listening.count(a.order()) && !listening.count(b.order())) continue;
                const Rigidbody2D* ra = a.attachedRigidbody();
                const Rigidbody2D* rb = b.attachedRigidbody();
                // The null check matters: two colliders without bodies would otherwise compare
                // equal and be skipped, although triggers need no body to report.
                if (ra && ra == rb) continue;
                int kind;
                // A trigger on either side decides the kind before the bodies are looked at: a
                // trigger meeting an awake body gives "enter2D", never "enterC2D". Two solids need
                // at least one body that makes collisions, or the pair is skipped.
                if (a.isTrigger() || b.isTrigger())
                    kind = 0;
                else if ((ra && ra->makesCollisions()) || (rb && rb->makesCollisions()))
                    kind = 1;
                else
                    continue;
                if (touching(a, b)) out[{a.order(), b.order()}] = kind;
            }
        return out;
    }
};

// The same rounds as in 3D, with other seeds, two shapes of area query, and bodies that sleep and
// wake between steps.
TEST_F(GridScene2D, ContactsAndQueriesEqualACheckOfEveryPair) {
    for (std::uint64_t seed : {4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Rng rng(seed);
        for (auto& it : items) destroy(*it.object);
        items.clear();
        listening.clear();
        step();
        takeLog();
        build(rng, 300);
        PairKinds before;
        for (int s = 0; s < 12; ++s) {
            world2D.step();
            const PairKinds now = touchingPairs();
            ASSERT_EQ(takeLog(), expectedReports(before, now, listening, true)) << "step " << s;
            before = now;

            for (int q = 0; q < 5; ++q) {
                const glm::vec2 at{rng.range(-8.f, 8.f), rng.range(-8.f, 8.f)};
                const Circle circle{at, rng.range(0.1f, 3.f)};
                // Its second axis is left empty because it depends on the first, which is random;
                // probeBox below fills it in. The y part of 1 keeps the vector from being zero.
                const Box2 box{at, glm::normalize(glm::vec2(rng.range(-1.f, 1.f), 1.f)), {}, {1.5f, 0.5f}};
                // (-y, x) is the first axis turned a quarter to the left: (0.6, 0.8) gives (-0.8,
                // 0.6).
                const Box2 probeBox{box.center, box.axisX, glm::vec2(-box.axisX.y, box.axisX.x), box.half};
                // The query takes an angle in degrees instead of axes, so the first axis is turned
                // back into one; (0.707, 0.707) gives 45.
                const float angle = glm::degrees(std::atan2(probeBox.axisX.y, probeBox.axisX.x));
                std::vector<std::uint64_t> inCircle, inBox;
                for (auto& it : items) {
                    const Collider2D& c = *it.collider;
                    const bool isCircle = c.shape() == Collider2D::Shape::Circle;
                    const auto& cc = static_cast<const CircleCollider2D&>(c);
                    const auto& cb = static_cast<const BoxCollider2D&>(c);
                    if (isCircle ? overlap(circle, cc.worldCircle()) : overlap(circle, cb.worldBox()))
                        inCircle.push_back(c.order());
                    if (isCircle ? overlap(cc.worldCircle(), probeBox) : overlap(probeBox, cb.worldBox()))
                        inBox.push_back(c.order());
                }
                std::sort(inCircle.begin(), inCircle.end());
                std::sort(inBox.begin(), inBox.end());
                EXPECT_EQ(ordersOf(Physics2D::overlapCircle(circle.center, circle.radius)), inCircle);
                // overlapBox takes the full size, here 3 by 1, while Box2 keeps halves.
                EXPECT_EQ(ordersOf(Physics2D::overlapBox(at, probeBox.half * 2.f, angle)), inBox);

                const glm::vec2 dir = glm::normalize(glm::vec2(rng.range(-1.f, 1.f), rng.range(-1.f, 1.f)));
                std::vector<std::pair<float, std::uint64_t>> rays;
                for (auto& it : items) {
                    const Collider2D& c = *it.collider;
                    auto hit =
                        c.shape() == Collider2D::Shape::Circle
                            ? raycast(at, dir, 12.f, static_cast<const CircleCollider2D&>(c).worldCircle())
                            : raycast(at, dir, 12.f, static_cast<const BoxCollider2D&>(c).worldBox());
                    if (hit) rays.emplace_back(hit->distance, c.order());
                }
                // By distance, then older first, as in the 3D test.
                std::sort(rays.begin(), rays.end());
                std::vector<std::uint64_t> rayOrders, got;
                for (auto& r : rays) rayOrders.push_back(r.second);
                for (auto& h : Physics2D::raycastAll(at, dir, 12.f)) got.push_back(h.collider->order());
                // The ray starts at the centre of the area queries, so it may begin inside a
                // shape; the world must treat that as the single raycast does.
                EXPECT_EQ(got, rayOrders);
            }

            for (auto& it : items) {
                if (rng.range(0, 3) == 0)
                    it.object->transform().translate({rng.range(-0.5f, 0.5f), rng.range(-0.5f, 0.5f), 0});
                // Item.body is null for objects without a body of their own. Putting one to sleep
                // can end a collision in the next step while the shapes still overlap, and waking
                // it can start the collision again.
                if (it.body && rng.range(0, 5) == 0)
                    it.body->isAwake() ? it.body->sleep() : it.body->wakeUp();
            }
        }
    }
}

}  // namespace
}  // namespace physics_test
