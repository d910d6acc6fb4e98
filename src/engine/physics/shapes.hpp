// The shapes that contacts and queries work on, in world space, and the tests between them.
// Touching counts as overlapping, so two circles that just meet are in contact. The same
// functions serve the contact pass and the queries, so both always agree.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {

struct Aabb {
    glm::vec3 min{0};
    glm::vec3 max{0};
    bool overlaps(const Aabb& o) const {
        // Without early outs: about half the candidates pass, so branches would guess badly.
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y) &
               (min.z <= o.max.z) & (o.min.z <= max.z);
    }
    // Widened by a hair so that rounding never makes the bounds tighter than the exact tests.
    Aabb padded() const {
        const float e = 1e-5f * (1.0f + std::max({std::abs(min.x), std::abs(min.y), std::abs(min.z),
                                                  std::abs(max.x), std::abs(max.y), std::abs(max.z)}));
        return Aabb{min - glm::vec3(e), max + glm::vec3(e)};
    }
};

struct Sphere {
    glm::vec3 center{0};
    float radius = 0;
    Aabb bounds() const { return Aabb{center - glm::vec3(radius), center + glm::vec3(radius)}; }
};

// A turned box: the columns of `axes` are its unit axes, `half` its half sizes along them.
struct Box {
    glm::vec3 center{0};
    glm::mat3 axes{1};
    glm::vec3 half{0};
    Aabb bounds() const;
};

struct Circle {
    glm::vec2 center{0};
    float radius = 0;
    Aabb bounds() const;
};

// A turned rectangle: `axisX` and `axisY` are its unit axes.
struct Box2 {
    glm::vec2 center{0};
    glm::vec2 axisX{1, 0};
    glm::vec2 axisY{0, 1};
    glm::vec2 half{0};
    Aabb bounds() const;
    std::array<glm::vec2, 4> corners() const;
};

inline bool overlap(const Sphere& a, const Sphere& b) {
    const glm::vec3 d = b.center - a.center;
    const float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
}
bool overlap(const Sphere& a, const Box& b);
bool overlap(const Box& a, const Box& b);
inline bool overlap(const Circle& a, const Circle& b) {
    const glm::vec2 d = b.center - a.center;
    const float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
}
bool overlap(const Circle& a, const Box2& b);
bool overlap(const Box2& a, const Box2& b);

// Where two touching 2D shapes meet: up to two points on their boundaries, the normal pointing
// from the first shape to the second and how far they reach into each other (negative).
struct Manifold2 {
    int count = 0;
    std::array<glm::vec2, 2> points{};
    glm::vec2 normal{0, 1};
    float separation = 0;
};
Manifold2 manifold(const Circle& a, const Circle& b);
Manifold2 manifold(const Circle& a, const Box2& b);
Manifold2 manifold(const Box2& a, const Box2& b);

struct RayHit3 {
    float distance = 0;
    glm::vec3 normal{0};
};
struct RayHit2 {
    float distance = 0;
    glm::vec2 normal{0};
};

// `dir` has unit length. A 3D ray that starts inside a shape does not hit it; a 2D ray that starts
// inside one hits it at distance 0, facing back along the ray, as the game's ray tests expect.
std::optional<RayHit3> raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                               const Sphere& s);
std::optional<RayHit3> raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                               const Box& b);
std::optional<RayHit2> raycast(const glm::vec2& origin, const glm::vec2& dir, float maxDistance,
                               const Circle& c);
std::optional<RayHit2> raycast(const glm::vec2& origin, const glm::vec2& dir, float maxDistance,
                               const Box2& b);

}  // namespace engine
