// Queries: a ray through the bars of the block game, the color game's overlap buffer (capped,
// filtered by layer, never allocating once warm), and queries that see objects where they are now.

#include "physics_probe.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/sphere_collider.hpp"

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because another thread may allocate while a test runs. It is constant-initialised, so
// allocations made during static start-up count correctly too. Where the replaced operators are
// left out, it stays at zero.
std::atomic<long> allocations{0};
}

// Counts every allocation of the test program, so a test can tell that a call made none. Under the
// address sanitizer the libraries keep its own allocator, which must not meet ours, so nothing is
// counted there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
// The compiler takes free() inside a replaced delete for a mismatch; here it is the pairing itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The size goes unused, since free() finds the extent of the block by itself. Both forms are
// replaced so that whichever one the compiler picks, memory from malloc goes back to free().
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace physics_test {
namespace {

// Places one collider on a fresh object and hands the object back, so a test can later move it,
// disable its collider or ask for its layer.
struct Queries : PhysicsFixture {
    GameObject& rect(const char* name, const glm::vec2& at, const glm::vec2& size,
                     const char* layer = "Default") {
        GameObject& o = createObject(name);
        o.setLayer(layer);
        o.transform().setPosition({at, 0});
        o.addComponent<BoxCollider2D>(size);
        return o;
    }
    GameObject& circle(const char* name, const glm::vec2& at, float radius, const char* layer = "Default") {
        GameObject& o = createObject(name);
        o.setLayer(layer);
        o.transform().setPosition({at, 0});
        o.addComponent<CircleCollider2D>(radius, true);
        return o;
    }
};

// Sizes are full widths, so a bar at 0.6 that is 0.1 wide starts at 0.55. The near sides lie at
// 0.55 for leftBar_1, 0.75 for Box and 1.55 for rightBar_2, while the objects are created in
// another order; the result therefore has to be sorted by distance.
TEST_F(Queries, ARayFindsEveryBarOnItsWayNearestFirst) {
    circle("head", {0, 0}, 0.2f);
    rect("Box", {1.0f, 0}, {0.5f, 0.5f});
    rect("rightBar_2", {1.6f, 0}, {0.1f, 1});
    rect("leftBar_1", {0.6f, 0}, {0.1f, 1});
    rect("Bar", {3.0f, 0}, {0.1f, 1});     // beyond the ray
    rect("Bar", {1.2f, 2.0f}, {0.1f, 1});  // on another row
    GameObject& off = rect("offBar", {0.4f, 0}, {0.1f, 1});
    // Its near side at 0.35 would put it right after the head, so a query that ignored the enabled
    // flag would change the list of names.
    off.getComponent<Collider2D>()->setEnabled(false);

    // The direction has length 2 on purpose. The reach is still 2 units, not 4: if the vector's
    // length counted, the bar at 3.0, whose near side is at 2.95, would be hit as well.
    auto hits = Physics2D::raycastAll({0, 0}, {2, 0}, 2.0f);
    std::vector<std::string> names;
    for (auto& hit : hits) names.push_back(hit.collider->gameObject().name());
    // The head holds the ray's start, so it is hit at once.
    EXPECT_EQ(names, (std::vector<std::string>{"head", "leftBar_1", "Box", "rightBar_2"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 0.55f, 1e-5f);
    EXPECT_NEAR(hits[1].point.x, 0.55f, 1e-5f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-5f);

    // Tells whether an object with "Bar" in its name lies within reach. The near side of leftBar_1
    // is at 0.55, so a reach of 0.6 finds it and 0.5 does not; the head is hit in both cases but
    // its name does not match.
    auto barWithin = [](float reach) {
        for (auto& hit : Physics2D::raycastAll({0, 0}, {1, 0}, reach))
            if (hit.collider->gameObject().name().find("Bar") != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(barWithin(0.6f));
    EXPECT_FALSE(barWithin(0.5f));

    // No reach is given here. Starting outside the head, the ray meets its rim at x = -0.2, which
    // is 0.8 from -1.
    auto nearest = Physics2D::raycast({-1, 0}, {1, 0});
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->gameObject().name(), "head");
    EXPECT_NEAR(nearest->distance, 0.8f, 1e-5f);
}

// Unlike the 2D ray above, a 3D ray passes over the shape that holds its start, so "start" never
// shows up in the results. The ball's near side is at 3 - 0.5 = 2.5.
TEST_F(Queries, RaysIn3DPassFromInsideAndStopAtTheFirstShape) {
    GameObject& start = createObject("start");
    start.addComponent<SphereCollider>(0.5f);
    GameObject& ball = createObject("ball");
    ball.transform().setPosition({3, 0, 0});
    ball.addComponent<SphereCollider>(0.5f, true);
    GameObject& wall = createObject("wall");
    wall.transform().setPosition({6, 0, 0});
    // The scale doubles the unit box to a half width of 1, which moves its near side from 5.5 to
    // 5.
    wall.transform().setLocalScale(2);
    wall.addComponent<BoxCollider>(glm::vec3(1, 1, 1));

    auto hit = Physics::raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "ball");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    // The empty layer list restricts nothing, and false drops triggers. The ball was made with
    // true as its second argument, so the ray goes through it and the wall is the single hit.
    auto all = Physics::raycastAll({0, 0, 0}, {1, 0, 0}, 100, QueryFilter{{}, false});
    ASSERT_EQ(all.size(), 1u);  // triggers left out
    EXPECT_EQ(all[0].collider->gameObject().name(), "wall");
    EXPECT_NEAR(all[0].distance, 5, 1e-5f);  // scaled with its object
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 1, 0}, 10));
}

// The blocks sit on a ring of radius 0.5 and reach 0.6 from the centre, well inside the head's
// radius of 1. Even numbers go on Obstacle and odd ones on ChangeColor, 75 of each. "far" is on
// Obstacle too but out of touch, so it must not raise the count to 76.
TEST_F(Queries, TheOverlapBufferIsFilledInCreationOrderUpToItsSizeWithoutAllocating) {
    GameObject& head = circle("head", {0, 0}, 1);
    for (int i = 0; i < 150; ++i)
        circle("block", {0.5f * std::cos(i * 0.1f), 0.5f * std::sin(i * 0.1f)}, 0.1f,
               i % 2 ? "ChangeColor" : "Obstacle");
    circle("far", {5, 0}, 0.1f, "Obstacle");
    std::array<Ref<Collider2D>, 100> buffer;
    const Collider2D& collider = *head.getComponent<Collider2D>();
    // Built before the counter is read, so whatever its layer list allocates stays out of the
    // measurement.
    const QueryFilter obstacles{{"Obstacle"}};

    // All 150 blocks overlap, so the result is cut to the 100 slots offered. The call also runs
    // ahead of the measurement, which lets storage set up on first use exist by then.
    ASSERT_EQ(collider.overlap(buffer.data(), 100), 100);
    // Strictly rising order also rules out the same collider appearing twice.
    for (std::size_t i = 1; i < buffer.size(); ++i) EXPECT_LT(buffer[i - 1]->order(), buffer[i]->order());
    EXPECT_EQ(buffer[0]->gameObject().name(), "block");  // never itself

    // From here to the second reading, the loop may do nothing that allocates, or the comparison
    // fails for a reason unrelated to the query.
    const long before = allocations.load();
    int seen = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // The head drifts by at most 0.019, so the same 75 obstacles stay within its rim while its
        // changed position keeps an earlier answer from being reused unchecked.
        head.transform().setPosition({0.001f * frame, 0, 0});  // the queries must look again
        seen = collider.overlap(buffer, obstacles);
    }
    if (kCountsAllocations) {
        EXPECT_EQ(allocations.load(), before);
    }
    EXPECT_EQ(seen, 75);
    // The last query filled 75 slots, so the loop stops there and does not look at the rest of the
    // buffer.
    for (int i = 0; i < seen; ++i)
        EXPECT_EQ(buffer[static_cast<std::size_t>(i)]->gameObject().layer(), "Obstacle");
}

// One step is run at the start and none after it, so each later move, switch, removal or change of
// radius has to reach the queries without the help of a step.
TEST_F(Queries, QueriesSeeObjectsWhereTheyAreNow) {
    GameObject& a = circle("a", {0, 0}, 0.5f);
    GameObject& b = circle("b", {5, 0}, 0.5f);
    step();
    EXPECT_EQ(Physics2D::overlapCircle({5, 0}, 0.1f).size(), 1u);
    b.transform().setPosition({10, 0, 0});
    EXPECT_TRUE(Physics2D::overlapCircle({5, 0}, 0.1f).empty());
    EXPECT_EQ(Physics2D::overlapBox({10, 0}, {0.2f, 0.2f}, 45).size(), 1u);
    a.getComponent<Collider2D>()->setEnabled(false);
    EXPECT_TRUE(Physics2D::overlapCircle({0, 0}, 0.1f).empty());
    a.getComponent<Collider2D>()->setEnabled(true);
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 0.1f).size(), 1u);
    destroy(a);
    EXPECT_TRUE(Physics2D::overlapCircle({0, 0}, 0.1f).empty());

    GameObject& ball = createObject("ball");
    ball.addComponent<SphereCollider>(0.5f);
    // The centres are 0.9 apart and the radii add up to 1, so they overlap. With the ball at z = 3
    // the gap between centres grows to 2.1, and a radius of 2.5 then bridges it again with a sum
    // of 3.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0.9f}, 0.5f).size(), 1u);
    ball.transform().setPosition({0, 0, 3});
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0.9f}, 0.5f).empty());
    ball.getComponent<SphereCollider>()->setRadius(2.5f);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0.9f}, 0.5f).size(), 1u);
}

}  // namespace
}  // namespace physics_test
