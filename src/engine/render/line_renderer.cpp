/*
 * Lines become flat ribbons in output pixels, with soft edges made from vertex alpha. The collect
 * step stores the points in world space, culls the line as a whole and queues one item; draw then
 * reads those stored points, so it relies on an earlier collect. It projects them, splits the line
 * where it passes behind a perspective camera, and hands each unbroken run to ribbon for
 * triangles.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Point {
    glm::vec2 p;
    float half;
    Color32 color;
};

// Each edge fades out over about a pixel and a half, so lines look smooth without multisampling.
constexpr float kFeather = 0.75f;

Color32 faded(Color32 c, float share) {
    // Only alpha changes. Clamping the share lets callers pass half / kFeather directly: a half
    // width of 0.375 gives 0.5, turning alpha 255 into 128, while wide lines stay at full alpha.
    c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(c.a) * std::clamp(share, 0.0f, 1.0f)));
    return c;
}

void ribbon(Renderer& r, Blend blend, const std::vector<Point>& pts, bool caps) {
    const int n = static_cast<int>(pts.size());
    if (n < 2) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    v.reserve(static_cast<std::size_t>(n) * 4 + 64);
    auto dirOf = [&](int a, int b) {
        const glm::vec2 d = pts[static_cast<std::size_t>(b)].p - pts[static_cast<std::size_t>(a)].p;
        const float len = glm::length(d);
        // Coincident points have no direction; a fixed one avoids dividing by zero.
        return len > 1e-6f ? d / len : glm::vec2(1, 0);
    };
    // Four vertices a point: faded edge, solid edge, solid edge, faded edge.
    for (int i = 0; i < n; ++i) {
        const Point& pt = pts[static_cast<std::size_t>(i)];
        glm::vec2 normal;
        float stretch = 1;
        if (i == 0 || i == n - 1) {
            const glm::vec2 d = i == 0 ? dirOf(0, 1) : dirOf(n - 2, n - 1);
            normal = {-d.y, d.x};
        } else {
            const glm::vec2 d0 = dirOf(i - 1, i), d1 = dirOf(i, i + 1);
            const glm::vec2 n0{-d0.y, d0.x};
            glm::vec2 m = n0 + glm::vec2(-d1.y, d1.x);
            const float len = glm::length(m);
            // When the line doubles straight back, the two normals cancel out and the previous
            // segment's normal is used instead.
            m = len > 1e-4f ? m / len : n0;
            // Mitre joins keep the width through a bend; sharp bends are capped so they do not spike.
            stretch = 1 / std::max(glm::dot(m, n0), 0.5f);
            normal = m;
        }
        // The solid band and the fade are centred on the true edge: a half width of 5 is solid to
        // 4.25 and gone at 5.75. Below 0.75 the solid band has no width and just the two fades
        // remain.
        const float inner = std::max(pt.half - kFeather, 0.0f) * stretch;
        const float outer = (pt.half + kFeather) * stretch;
        // Lines thinner than the fade are drawn fainter instead of thinner.
        const Color32 solid = faded(pt.color, pt.half / kFeather);
        const Color32 clear = faded(pt.color, 0);
        v.push_back({pt.p + normal * outer, clear, {0, 0}});
        v.push_back({pt.p + normal * inner, solid, {0, 0}});
        v.push_back({pt.p - normal * inner, solid, {0, 0}});
        v.push_back({pt.p - normal * outer, clear, {0, 0}});
        if (i > 0) {
            const int a = (i - 1) * 4, b = i * 4;
            // Three strips join this point's four vertices to the previous point's: fade, solid,
            // fade. This relies on exactly four vertices having been pushed for each point.
            for (int k = 0; k < 3; ++k)
                for (int c : {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k}) idx.push_back(c);
        }
    }
    if (caps) {
        for (int end = 0; end < 2; ++end) {
            const Point& pt = pts[end == 0 ? 0 : static_cast<std::size_t>(n - 1)];
            // The direction points out of the line at either end, so the first one is reversed.
            const glm::vec2 d = end == 0 ? -dirOf(0, 1) : dirOf(n - 2, n - 1);
            const float inner = std::max(pt.half - kFeather, 0.0f), outer = pt.half + kFeather;
            const Color32 solid = faded(pt.color, pt.half / kFeather), clear = faded(pt.color, 0);
            const int centre = static_cast<int>(v.size());
            v.push_back({pt.p, solid, {0, 0}});
            const int steps = std::clamp(static_cast<int>(pt.half * 0.8f), 6, 24);
            // Starting a quarter turn before the outward direction and sweeping half a turn lets
            // the disc meet the ribbon's flat end on both sides.
            const float base = std::atan2(d.y, d.x) - static_cast<float>(M_PI) / 2;
            for (int s = 0; s <= steps; ++s) {
                const float a =
                    base + static_cast<float>(M_PI) * static_cast<float>(s) / static_cast<float>(steps);
                const glm::vec2 dir{std::cos(a), std::sin(a)};
                v.push_back({pt.p + dir * inner, solid, {0, 0}});
                v.push_back({pt.p + dir * outer, clear, {0, 0}});
                if (s > 0) {
                    const int i0 = centre + 1 + (s - 1) * 2, i1 = centre + 1 + s * 2;
                    // One triangle fills the solid wedge from the centre and two more fill the
                    // fading ring outside it. Vertices come in inner and outer pairs after the
                    // centre, so a step needs the pair before it.
                    for (int c : {centre, i0, i1, i0, i0 + 1, i1 + 1, i0, i1 + 1, i1}) idx.push_back(c);
                }
            }
        }
    }
    r.draw(nullptr, blend, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace

void LineRenderer::collect(const View& view, std::vector<DrawItem>& out) {
    if (points.size() < 2) return;
    world_.resize(points.size());
    const glm::mat4 m = useWorldSpace ? glm::mat4(1) : drawMatrix();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        world_[i] = useWorldSpace ? points[i] : glm::vec3(m * glm::vec4(points[i], 1));
        lo = glm::min(lo, world_[i]);
        hi = glm::max(hi, world_[i]);
    }
    // The culling sphere surrounds the points' bounding box, widened by the line's greatest width.
    // Points (0, 0, 0) and (6, 8, 0) with width 0.1 give a radius of 5.1.
    const float width = std::max(startWidth, endWidth) * std::abs(widthMultiplier);
    const glm::vec3 centre = view.toCamera((lo + hi) * 0.5f);
    if (!view.visible(centre, glm::length(hi - lo) * 0.5f + width)) return;
    out.push_back(item(view.sortDepth(centre)));
}

void LineRenderer::draw(const View& view, Renderer& r, const DrawItem&) {
    const std::size_t n = world_.size();
    std::vector<float> along(n, 0);
    // Width and colour follow the distance travelled, not the point's index: with points at
    // distances 0, 1 and 4, the middle one is a quarter of the way along. Distances are summed
    // before any point is skipped, so the part after a gap keeps its proper width and colour.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(world_[i] - world_[i - 1]);
    // A line whose points all coincide has no length; dividing by 1 gives it the start width and
    // colour.
    const float total = along[n - 1] > 0 ? along[n - 1] : 1;
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    std::vector<Point> run;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 cam = view.toCamera(world_[i]);
        if (!view.orthographic && cam.z < view.nearClip) {
            // Behind the camera: the part so far is drawn and the line starts again past it.
            ribbon(r, blend, run, roundCaps);
            run.clear();
            continue;
        }
        const float t = along[i] / total;
        const float width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        Point p{view.toPixels(cam), 0.5f * width * view.unitsToPixels(cam.z),
                toColor32(startColor + (endColor - startColor) * t)};
        // Points that land on the same pixel add nothing but folds.
        if (!run.empty() && glm::length(run.back().p - p.p) < 0.25f) {
            // The newer point replaces the older one, so the run still ends exactly at the line's
            // last point.
            run.back() = p;
            continue;
        }
        run.push_back(p);
    }
    ribbon(r, blend, run, roundCaps);
}

}  // namespace engine
