#include "scenes/royale_world.hpp"

#include "engine/render/renderer.hpp"
#include "engine/render/view.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scenes {

using namespace engine;

void RingShade::collect(const View& view, std::vector<DrawItem>& out) {
    const glm::mat4 m = drawMatrix();
    centre_ = glm::vec3(m[3]);
    radius_ = innerRadius * maxScale(m);
    if (radius_ >= shownBelow) return;
    // Nothing to shade while the whole view lies inside the circle.
    const glm::vec3 cam = view.toCamera(centre_);
    const float halfW = view.halfHeight * view.logical.x / view.logical.y;
    const float farCorner = std::hypot(std::abs(cam.x) + halfW, std::abs(cam.y) + view.halfHeight);
    if (farCorner < radius_) return;
    out.push_back(item(view.sortDepth(cam)));
}

void RingShade::draw(const View& view, Renderer& r, const DrawItem&) {
    const glm::vec3 cam = view.toCamera(centre_);
    const glm::vec2 c = view.toPixels(cam);
    const float k = view.unitsToPixels(cam.z);
    const float rp = radius_ * k;
    const float edgePx = edgePixels * view.pixelScale;
    const float glowPx = glowPixels * view.pixelScale;
    // The fill reaches just past the farthest corner of the screen, and no farther.
    const glm::vec2 lo = view.origin, hi = view.origin + view.logical * view.pixelScale;
    float corner = 0;
    for (glm::vec2 p : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)})
        corner = std::max(corner, glm::length(p - c));
    const float outer = std::max(corner + 4, rp + edgePx + glowPx + 4);

    const Color32 clear = toColor32({edge.r, edge.g, edge.b, 0});
    const Color32 solid = toColor32(edge);
    const Color32 shade = toColor32(fill);
    // Rings of the band, from the inside out: a feathered inner edge, the solid edge, the glow
    // fading into the fill, and the fill to the screen's corners.
    const float radii[] = {std::max(rp - 1.5f, 0.0f), rp, rp + edgePx, rp + edgePx + glowPx, outer};
    const Color32 colours[] = {clear, solid, solid, shade, shade};
    constexpr int kRings = 5;

    const int segments = std::clamp(static_cast<int>(rp / 6), 64, 720);
    std::vector<Vertex> v;
    std::vector<int> idx;
    v.reserve(static_cast<std::size_t>(segments + 1) * kRings);
    idx.reserve(static_cast<std::size_t>(segments) * (kRings - 1) * 6);
    for (int s = 0; s <= segments; ++s) {
        const float a =
            2.0f * static_cast<float>(M_PI) * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        for (int ring = 0; ring < kRings; ++ring) v.push_back({c + dir * radii[ring], colours[ring], {0, 0}});
        if (s == 0) continue;
        const int a0 = (s - 1) * kRings, b0 = s * kRings;
        for (int ring = 0; ring + 1 < kRings; ++ring) {
            const int quad[4] = {a0 + ring, a0 + ring + 1, b0 + ring + 1, b0 + ring};
            // Most of the band lies off the screen once the circle is large; only what falls
            // on it is sent, since even clipped triangles cost a software rasterizer its setup.
            glm::vec2 qlo = v[static_cast<std::size_t>(quad[0])].position, qhi = qlo;
            for (int i : quad) {
                qlo = glm::min(qlo, v[static_cast<std::size_t>(i)].position);
                qhi = glm::max(qhi, v[static_cast<std::size_t>(i)].position);
            }
            if (qhi.x < lo.x || qhi.y < lo.y || qlo.x > hi.x || qlo.y > hi.y) continue;
            for (int i : {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]}) idx.push_back(i);
        }
    }
    r.draw(nullptr, Blend::Normal, v.data(), static_cast<int>(v.size()), idx.data(),
           static_cast<int>(idx.size()));
}

}  // namespace scenes
