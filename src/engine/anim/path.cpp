/*
 * Flattens a path into world-space points and measures its length by adding up the pieces between
 * them, so a smooth path is as long as its samples. Nothing is cached: each call works from the
 * current points and transform.
 */
#include "engine/anim/path.hpp"

#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine {
namespace {
constexpr int kSamplesPerStretch = 12;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
glm::vec3 catmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
}  // namespace

std::vector<glm::vec3> Path::worldPoints() const {
    std::vector<glm::vec3> out;
    const int n = static_cast<int>(points.size());
    if (n == 0) return out;
    const Transform& tr = transform();
    auto at = [&](int i) {
        // Wraps both ways, since % keeps the sign: with four points, -1 gives 3 and 4 gives 0.
        if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    const int stretches = closed ? n : n - 1;
    if (!smooth || n < 3) {
        for (int i = 0; i <= stretches; ++i) out.push_back(tr.transformPoint(at(i)));
        return out;
    }
    out.push_back(tr.transformPoint(at(0)));
    // k starts at 1 because the end of the stretch before is already in the list: four closed
    // points give 1 + 4 * 12 = 49.
    for (int i = 0; i < stretches; ++i)
        for (int k = 1; k <= kSamplesPerStretch; ++k) {
            const float t = static_cast<float>(k) / kSamplesPerStretch;
            out.push_back(tr.transformPoint(catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t)));
        }
    return out;
}

float Path::length() const {
    const std::vector<glm::vec3> pts = worldPoints();
    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) total += glm::distance(pts[i - 1], pts[i]);
    return total;
}

Path* Path::find(std::string_view objectName) {
    GameObject* o = Runtime::current().findObject(objectName);
    return o ? o->getComponent<Path>() : nullptr;
}

}  // namespace engine
