// The exact tests between shapes, which the contact pass and the queries share: the cases where a
// turn decides, touching counts, a ray starts inside, and where touching 2D shapes meet.

#include "engine/physics/shapes.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

using namespace engine;

// The half extent of 1 makes the cube 2 wide. The default turn is the identity, as glm's
// quaternion constructor takes w first.
Box cube(const glm::vec3& at, const glm::quat& turn = {1, 0, 0, 0}, float half = 1) {
    return Box{at, glm::mat3_cast(turn), glm::vec3(half)};
}
// angleAxis wants radians and an axis of unit length; the conversion is done here, the unit axis
// is up to the caller.
glm::quat turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }
// The second axis is the first turned a quarter counterclockwise, which keeps the pair
// perpendicular and of unit length. At 90 degrees they are (0, 1) and (-1, 0).
Box2 rect(const glm::vec2& at, const glm::vec2& half, float degrees = 0) {
    const float a = glm::radians(degrees);
    const glm::vec2 x(std::cos(a), std::sin(a));
    return Box2{at, x, {-x.y, x.x}, half};
}

// A cube of half 1 turned by 45 degrees reaches sqrt 2 = 1.414 along x. The sphere's near point at
// 1.2 therefore misses the straight cube and hits the turned one. A straight and a turned cube
// meet up to 1 + 1.414 = 2.414, so 2.3 overlaps and 2.5 does not; two turned ones meet up to
// 2.828, so 2.8 overlaps and 2.9 does not.
TEST(Shapes, OverlapIn3D) {
    const glm::vec3 z(0, 0, 1), y(0, 1, 0);
    // The overlap calls run while the table is being built; the loop below compares stored results
    // and prints the name of a case that fails.
    struct Case {
        const char* what;
        bool expected;
        bool got;
    } cases[] = {
        {"spheres that just touch", true, overlap(Sphere{{0, 0, 0}, 0.5f}, Sphere{{1, 0, 0}, 0.5f})},
        {"spheres a hair apart", false, overlap(Sphere{{0, 0, 0}, 0.5f}, Sphere{{1.001f, 0, 0}, 0.5f})},
        {"sphere beside a face", false, overlap(Sphere{{1.3f, 0, 0}, 0.1f}, cube({0, 0, 0}))},
        {"sphere at a corner turned its way", true,
         overlap(Sphere{{1.3f, 0, 0}, 0.1f}, cube({0, 0, 0}, turn(45, z)))},
        {"sphere above a flat box", false,
         overlap(Sphere{{0, 0.25f, 0}, 0.1f}, Box{{0, 0, 0}, glm::mat3(1), {0.5f, 0.1f, 0.5f}})},
        {"sphere sunk into a flat box", true,
         overlap(Sphere{{0, 0.15f, 0}, 0.1f}, Box{{0, 0, 0}, glm::mat3(1), {0.5f, 0.1f, 0.5f}})},
        {"cube reaching with a corner", true, overlap(cube({0, 0, 0}), cube({2.3f, 0, 0}, turn(45, z)))},
        {"cube whose corner stops short", false, overlap(cube({0, 0, 0}), cube({2.5f, 0, 0}, turn(45, z)))},
        // Only the crossing of two edges separates these: no face of either box does.
        {"crossed edges that meet", true,
         overlap(cube({0, 0, 0}, turn(45, z)), cube({2.8f, 0, 0}, turn(45, y)))},
        {"crossed edges that miss", false,
         overlap(cube({0, 0, 0}, turn(45, z)), cube({2.9f, 0, 0}, turn(45, y)))},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Shapes, OverlapIn2D) {
    struct Case {
        const char* what;
        bool expected;
        bool got;
    } cases[] = {
        {"circles that just touch", true, overlap(Circle{{0, 0}, 1}, Circle{{0, 2}, 1})},
        {"circle beside a side", false, overlap(Circle{{1.3f, 0}, 0.25f}, rect({0, 0}, {1, 1}))},
        {"circle at a corner turned its way", true,
         overlap(Circle{{1.3f, 0}, 0.25f}, rect({0, 0}, {1, 1}, 45))},
        {"circle off a turned corner", false, overlap(Circle{{1.3f, 1.3f}, 0.25f}, rect({0, 0}, {1, 1}, 45))},
        {"rectangles side by side", true, overlap(rect({0, 0}, {1, 0.5f}), rect({2, 0}, {1, 0.5f}))},
        // Separated only along an axis of the turned one.
        {"turned rectangle clear of a corner", false,
         overlap(rect({0, 0}, {1, 1}), rect({2.1f, 2.1f}, {2, 0.2f}, -45))},
        {"turned rectangle across a corner", true,
         overlap(rect({0, 0}, {1, 1}), rect({1.1f, 1.1f}, {2, 0.2f}, -45))},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Shapes, RaysStopAtTheNearSideAndKnowWhereTheyStarted) {
    const glm::vec3 x3(1, 0, 0);
    auto hit = raycast(glm::vec3(0), x3, 10, Sphere{{3, 0, 0}, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-5f);
    EXPECT_FALSE(raycast(glm::vec3(0), x3, 2, Sphere{{3, 0, 0}, 0.5f}));  // too short
    EXPECT_FALSE(raycast(glm::vec3(0), -x3, 10, Sphere{{3, 0, 0}, 0.5f}));
    EXPECT_FALSE(raycast(glm::vec3(3, 0, 0), x3, 10, Sphere{{3, 0, 0}, 0.5f}));  // from inside: 3D ignores it

    // Turned 45 degrees about y, the cube shows an edge: the ray meets it at 5 - sqrt 2.
    auto box = raycast(glm::vec3(0), x3, 10, cube({5, 0, 0}, turn(45, {0, 1, 0})));
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->distance, 5 - std::sqrt(2.0f), 1e-4f);
    // The ray runs straight into the edge, so either adjoining face may supply the normal. Both
    // have x = -0.7071, which is why the check is a bound on x and leaves z open.
    EXPECT_LT(box->normal.x, -0.7f);

    auto inside = raycast(glm::vec2(0), glm::vec2(1, 0), 10, rect({0, 0}, {1, 1}));
    ASSERT_TRUE(inside);  // from inside: 2D hits at once
    EXPECT_EQ(inside->distance, 0);
    // A square turned by 90 degrees looks the same, but its own y axis now points along world -x.
    // The hit is thus on a local y face, and the normal comes out right only if it is turned back
    // into world axes.
    auto side = raycast(glm::vec2(-3, 0.5f), glm::vec2(1, 0), 10, rect({0, 0}, {1, 1}, 90));
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 2, 1e-5f);
    EXPECT_NEAR(side->normal.x, -1, 1e-5f);
    // The ray runs at y = 1.5, above the top side at y = 1.
    EXPECT_FALSE(raycast(glm::vec2(-3, 1.5f), glm::vec2(1, 0), 10, rect({0, 0}, {1, 1})));
}

TEST(Shapes, TouchingShapesMeetOnTheirBoundaries) {
    // Measures how far the point lies beyond each pair of sides in the rectangle's own axes. The
    // larger value is zero on the outline, negative inside and positive outside. For half extents
    // (1, 1), the point (1, 0.5) gives 0 and -0.5, so it is on the outline; (1, 3) gives 0 and 2
    // and is rejected.
    auto onRect = [](const Box2& b, glm::vec2 p) {
        const glm::vec2 d = p - b.center;
        const float u = std::abs(glm::dot(d, b.axisX)) - b.half.x,
                    v = std::abs(glm::dot(d, b.axisY)) - b.half.y;
        return std::max(u, v) > -1e-4f && std::max(u, v) < 1e-4f;
    };
    {
        // The overlap runs from x = 0.5 to x = 1, with its middle at 0.75. The separation is the
        // distance less both radii, 1.5 - 2 = -0.5, so a negative value means depth.
        const Manifold2 m = manifold(Circle{{0, 0}, 1}, Circle{{1.5f, 0}, 1});
        ASSERT_EQ(m.count, 1);
        EXPECT_NEAR(m.points[0].x, 0.75f, 1e-5f);  // halfway across the overlap
        EXPECT_NEAR(m.normal.x, 1, 1e-5f);
        EXPECT_NEAR(m.separation, -0.5f, 1e-5f);
    }
    {
        // Seen along the block's tilted axis, its lower face is about 0.69 - 0.5 = 0.19 from the
        // circle's centre, inside the radius of 0.25. The normal leans with the face by 10
        // degrees, giving y near 0.98.
        const Box2 block = rect({0, 0.7f}, {0.5f, 0.5f}, 10);
        const Manifold2 m = manifold(Circle{{0, 0}, 0.25f}, block);
        ASSERT_GE(m.count, 1);
        EXPECT_TRUE(onRect(block, m.points[0]));
        EXPECT_GT(m.normal.y, 0.9f);  // from the circle towards the block
    }
    {
        const Box2 a = rect({0, 0}, {1, 1}), b = rect({1.5f, 0.5f}, {1, 1}, 30);
        const Manifold2 m = manifold(a, b);
        // Stops the test unless there are exactly two points, because the loop reads both. Lying
        // on both outlines at once, they are where the outlines cross.
        ASSERT_EQ(m.count, 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(onRect(a, m.points[static_cast<std::size_t>(i)]));
            EXPECT_TRUE(onRect(b, m.points[static_cast<std::size_t>(i)]));
        }
        EXPECT_GT(m.normal.x, 0);
    }
    {
        // One inside the other: the inner corners stand for the contact.
        const Box2 outer = rect({0, 0}, {2, 2}), inner = rect({0.2f, 0}, {0.5f, 0.5f}, 20);
        const Manifold2 m = manifold(outer, inner);
        ASSERT_GE(m.count, 1);
        // The outlines do not cross here, so there is no shared boundary point to report. The
        // comparison is exact, so the manifold has to give a corner just as corners() computes it,
        // without rounding.
        const auto corners = inner.corners();
        EXPECT_NE(std::find(corners.begin(), corners.end(), m.points[0]), corners.end());
    }
}

}  // namespace
