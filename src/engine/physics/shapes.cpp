/*
 * Exact geometry for spheres, circles and turned boxes in 3D and 2D: bounds, overlap tests,
 * contact manifolds and ray hits. Box tests work by projecting onto the box axes, which must be
 * unit length and perpendicular, and half extents must not be negative. Manifold normals run from
 * the first shape to the second, and separation is negative by the depth of overlap. The ray
 * functions need a unit direction and share sphereEntry and slabEntry, but differ on a start
 * inside the shape: 3D reports no hit, 2D a hit at distance 0.
 */
#include "engine/physics/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Zero for parallel vectors; the sign tells which side of a the vector b lies on.
float cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
// Zero counts as positive, so a normal scaled by this never vanishes.
float signOf(float v) { return v < 0 ? -1.0f : 1.0f; }

// Flat shapes lie at z = 0, so they share the 3D Aabb.
Aabb flatBounds(const glm::vec2& center, const glm::vec2& extent) {
    return Aabb{glm::vec3(center - extent, 0), glm::vec3(center + extent, 0)};
}

bool contains(const Box2& b, const glm::vec2& p) {
    const glm::vec2 d = p - b.center;
    return std::abs(glm::dot(d, b.axisX)) <= b.half.x && std::abs(glm::dot(d, b.axisY)) <= b.half.y;
}

// Half the width of the box's shadow on an axis.
float reach(const Box2& b, const glm::vec2& axis) {
    // Seen along the x axis, a box with half extents (2, 1) turned by 45 degrees reaches 2 * 0.707
    // + 1 * 0.707, about 2.12.
    return b.half.x * std::abs(glm::dot(b.axisX, axis)) + b.half.y * std::abs(glm::dot(b.axisY, axis));
}
float reach(const Box& b, const glm::vec3& axis) {
    return b.half.x * std::abs(glm::dot(b.axes[0], axis)) + b.half.y * std::abs(glm::dot(b.axes[1], axis)) +
           b.half.z * std::abs(glm::dot(b.axes[2], axis));
}

// Keeps at most two points, and drops a second one closer than about 1e-6 to the first, as when an
// outline crossing falls on a corner and is found through both of its sides.
void addPoint(Manifold2& m, const glm::vec2& p) {
    if (m.count == 2) return;
    if (m.count == 1) {
        const glm::vec2 d = m.points[0] - p;
        if (glm::dot(d, d) < 1e-12f) return;
    }
    m.points[static_cast<std::size_t>(m.count++)] = p;
}

}  // namespace

Aabb Box::bounds() const {
    const glm::vec3 e = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return Aabb{center - e, center + e};
}

Aabb Circle::bounds() const { return flatBounds(center, glm::vec2(radius)); }

Aabb Box2::bounds() const { return flatBounds(center, glm::abs(axisX) * half.x + glm::abs(axisY) * half.y); }

// Neighbours in this list share a side, also from the last back to the first. The box manifold
// walks the sides as corner i to corner (i + 1) % 4.
std::array<glm::vec2, 4> Box2::corners() const {
    const glm::vec2 x = axisX * half.x;
    const glm::vec2 y = axisY * half.y;
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

// Overlap tests

bool overlap(const Sphere& a, const Box& b) {
    // The transpose undoes the rotation because the axes are orthonormal. Clamping the local
    // centre gives the nearest point of the box, and d is what remains between them, zero when the
    // centre is inside.
    const glm::vec3 local = glm::transpose(b.axes) * (a.center - b.center);
    const glm::vec3 d = local - glm::clamp(local, -b.half, b.half);
    return glm::dot(d, d) <= a.radius * a.radius;
}

bool overlap(const Box& a, const Box& b) {
    // Separating axes: the faces of both boxes and the crossings of their edges.
    const glm::vec3 t = b.center - a.center;
    auto separates = [&](const glm::vec3& axis) {
        // Strictly greater, so boxes that just touch still overlap. The axis need not be unit
        // length, since both sides of the comparison scale with it.
        return std::abs(glm::dot(t, axis)) > reach(a, axis) + reach(b, axis);
    };
    for (int i = 0; i < 3; ++i)
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            // The cross product of nearly parallel edges is almost zero, and on such an axis
            // rounding alone could claim a gap.
            if (glm::dot(axis, axis) < 1e-10f) continue;  // parallel edges: the faces decide
            if (separates(axis)) return false;
        }
    return true;
}

bool overlap(const Circle& a, const Box2& b) {
    const glm::vec2 d = a.center - b.center;
    const glm::vec2 local(glm::dot(d, b.axisX), glm::dot(d, b.axisY));
    const glm::vec2 off = local - glm::clamp(local, -b.half, b.half);
    return glm::dot(off, off) <= a.radius * a.radius;
}

bool overlap(const Box2& a, const Box2& b) {
    const glm::vec2 t = b.center - a.center;
    // In 2D the side directions of both boxes are all the axes needed; a gap on one of them
    // settles it.
    for (const glm::vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::abs(glm::dot(t, axis)) > reach(a, axis) + reach(b, axis)) return false;
    return true;
}

// Contact points

Manifold2 manifold(const Circle& a, const Circle& b) {
    Manifold2 m;
    const glm::vec2 d = b.center - a.center;
    const float dist = glm::length(d);
    // Concentric circles have no direction between them, so up is taken to avoid dividing by zero.
    m.normal = dist > 0 ? d / dist : glm::vec2(0, 1);
    // Radii of 2 with centres 3 apart give -1. The surfaces then lie at 2 and 1 along the line,
    // and the contact point at 1.5.
    m.separation = dist - a.radius - b.radius;
    // Halfway between the two surfaces, on the line through the centres.
    addPoint(m, (a.center + m.normal * a.radius + b.center - m.normal * b.radius) * 0.5f);
    return m;
}

Manifold2 manifold(const Circle& a, const Box2& b) {
    Manifold2 m;
    const glm::vec2 d = a.center - b.center;
    const glm::vec2 local(glm::dot(d, b.axisX), glm::dot(d, b.axisY));
    if (std::abs(local.x) <= b.half.x && std::abs(local.y) <= b.half.y) {
        // The centre is inside: the nearest side is where it would leave.
        const float dx = b.half.x - std::abs(local.x);
        const float dy = b.half.y - std::abs(local.y);
        glm::vec2 face, point;
        // Picks the side with the shorter way out; a tie goes to the y side.
        if (dx < dy) {
            face = b.axisX * signOf(local.x);
            point = b.center + face * b.half.x + b.axisY * local.y;
        } else {
            face = b.axisY * signOf(local.y);
            point = b.center + face * b.half.y + b.axisX * local.x;
        }
        m.normal = -face;
        // To get clear, the centre has to reach the side and then go a full radius beyond. With
        // half extents (2, 1), the centre at local (1.5, 0) and radius 1, dx is 0.5 and dy is 1,
        // so the separation is -1.5.
        m.separation = -(std::min(dx, dy) + a.radius);
        addPoint(m, point);
        return m;
    }
    const glm::vec2 c = glm::clamp(local, -b.half, b.half);
    const glm::vec2 q = b.center + b.axisX * c.x + b.axisY * c.y;
    const glm::vec2 diff = q - a.center;
    const float dist = glm::length(diff);
    m.normal = dist > 0 ? diff / dist : glm::vec2(0, 1);
    m.separation = dist - a.radius;
    addPoint(m, q);
    return m;
}

Manifold2 manifold(const Box2& a, const Box2& b) {
    Manifold2 m;
    const glm::vec2 t = b.center - a.center;
    float least = std::numeric_limits<float>::infinity();
    // The axis of least overlap gives the normal, turned to point from a to b. With half extents
    // (1, 1), no rotation and b at (1.5, 0.2) from a, the depths are 0.5 on x and 1.8 on y: the
    // normal is (1, 0) and the separation -0.5. On a tie the earlier axis stays.
    for (const glm::vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        const float along = glm::dot(t, axis);
        const float depth = reach(a, axis) + reach(b, axis) - std::abs(along);
        if (depth < least) {
            least = depth;
            m.normal = axis * signOf(along);
        }
    }
    m.separation = -least;
    // Where the outlines cross lies on both boundaries.
    const auto ca = a.corners();
    const auto cb = b.corners();
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 p = ca[i];
        const glm::vec2 r = ca[(i + 1) % 4] - p;
        for (std::size_t j = 0; j < 4; ++j) {
            const glm::vec2 q = cb[j];
            const glm::vec2 s = cb[(j + 1) % 4] - q;
            const float den = cross(r, s);
            if (std::abs(den) < 1e-12f) continue;
            // Solves p + r * u = q + s * v; the sides cross when both u and v lie within 0 to 1.
            // Parallel sides were skipped above because den would be close to zero.
            const float u = cross(q - p, s) / den;
            const float v = cross(q - p, r) / den;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1) addPoint(m, p + r * u);
        }
    }
    if (m.count > 0) return m;
    // One inside the other, or touching along a side: corners inside the other box.
    for (const glm::vec2& p : ca)
        if (contains(b, p)) addPoint(m, p);
    for (const glm::vec2& p : cb)
        if (contains(a, p)) addPoint(m, p);
    if (m.count > 0) return m;
    // Meeting at a corner: the corner of b that reaches furthest towards a.
    const glm::vec2* deepest = &cb[0];
    for (const glm::vec2& p : cb)
        if (glm::dot(p, m.normal) < glm::dot(*deepest, m.normal)) deepest = &p;
    addPoint(m, *deepest);
    return m;
}

// Rays

namespace {

template <class Vec>
std::optional<float> sphereEntry(const Vec& origin, const Vec& dir, float maxDistance, const Vec& center,
                                 float radius, bool& inside) {
    const Vec m = origin - center;
    // Negative inside and zero on the surface, which also counts as inside.
    const float c = glm::dot(m, m) - radius * radius;
    inside = c <= 0;
    if (inside) return 0.0f;
    const float b = glm::dot(m, dir);
    // The start is outside and the ray leads away from the centre, so it cannot enter.
    if (b > 0) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // The smaller root of t * t + 2 * b * t + c = 0, which holds only for a unit dir. From 5 away,
    // straight at a sphere of radius 1: c = 24, b = -5, disc = 1 and t = 4.
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    return std::max(t, 0.0f);
}

// Slabs in the box's own frame; returns the entry distance and the axis it came through.
template <int N, class Vec>
std::optional<std::pair<float, int>> slabEntry(const Vec& o, const Vec& d, const Vec& half, float maxDistance,
                                               bool& inside) {
    inside = true;
    for (int i = 0; i < N; ++i) inside = inside && std::abs(o[i]) <= half[i];
    // The axis is -1 here, so callers must check inside before they use it as an index.
    if (inside) return std::pair{0.0f, -1};
    float near = 0, far = maxDistance;
    int axis = -1;
    for (int i = 0; i < N; ++i) {
        // A ray parallel to this slab never crosses its faces: it misses if it starts outside
        // them, and otherwise the slab sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return std::nullopt;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (-half[i] - o[i]) * inv;
        float t2 = (half[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is in the box once it has entered every slab, so the latest entry counts. From
        // (-3, -2) along (0.8, 0.6) with half extents (1, 1), x is entered at 2.5 and y at about
        // 1.67: the hit is at 2.5 through axis 0.
        if (t1 > near || axis < 0) {
            if (t1 > near) near = t1;
            axis = i;
        }
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    if (axis < 0) return std::nullopt;
    return std::pair{near, axis};
}

}  // namespace

std::optional<RayHit3> raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                               const Sphere& s) {
    bool inside = false;
    auto t = sphereEntry(origin, dir, maxDistance, s.center, s.radius, inside);
    if (!t || inside) return std::nullopt;
    const glm::vec3 n = origin + dir * *t - s.center;
    return RayHit3{*t, glm::length(n) > 0 ? glm::normalize(n) : -dir};
}

std::optional<RayHit3> raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                               const Box& b) {
    const glm::mat3 toLocal = glm::transpose(b.axes);
    bool inside = false;
    auto e = slabEntry<3>(toLocal * (origin - b.center), toLocal * dir, b.half, maxDistance, inside);
    if (!e || inside) return std::nullopt;
    const int axis = e->second;
    // Of the two faces on this axis, the ray enters the one whose normal points against it.
    return RayHit3{e->first, b.axes[axis] * -signOf(glm::dot(dir, b.axes[axis]))};
}

std::optional<RayHit2> raycast(const glm::vec2& origin, const glm::vec2& dir, float maxDistance,
                               const Circle& c) {
    bool inside = false;
    auto t = sphereEntry(origin, dir, maxDistance, c.center, c.radius, inside);
    if (!t) return std::nullopt;
    // There is no surface crossing to take a normal from, so it points straight back along the
    // ray.
    if (inside) return RayHit2{0, -dir};
    const glm::vec2 n = origin + dir * *t - c.center;
    return RayHit2{*t, glm::length(n) > 0 ? glm::normalize(n) : -dir};
}

std::optional<RayHit2> raycast(const glm::vec2& origin, const glm::vec2& dir, float maxDistance,
                               const Box2& b) {
    const glm::vec2 o = origin - b.center;
    const glm::vec2 local(glm::dot(o, b.axisX), glm::dot(o, b.axisY));
    const glm::vec2 d(glm::dot(dir, b.axisX), glm::dot(dir, b.axisY));
    bool inside = false;
    auto e = slabEntry<2>(local, d, b.half, maxDistance, inside);
    if (!e) return std::nullopt;
    if (inside) return RayHit2{0, -dir};
    const glm::vec2 axis = e->second == 0 ? b.axisX : b.axisY;
    return RayHit2{e->first, axis * -signOf(glm::dot(dir, axis))};
}

}  // namespace engine
