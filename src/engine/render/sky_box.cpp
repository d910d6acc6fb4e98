/*
 * Paints the sky straight through the renderer: first a gradient strip, then clouds built from
 * overlapping soft dots. The collect step queues one item that sorts lowest, and draw later asks
 * skyAt for the colour at each band edge. The clouds come from a generator seeded anew on each
 * draw, so they keep their places from frame to frame.
 */
#include "engine/render/sky_box.hpp"

#include "engine/core/random.hpp"
#include "engine/render/image_geometry.hpp"

#include <climits>
#include <cmath>

namespace engine {

void SkyBox::collect(const View&, std::vector<DrawItem>& out) {
    DrawItem it = item(0);
    it.sortingOrder = INT_MIN;
    out.push_back(it);
}

Color SkyBox::skyAt(float up) const {
    // The power makes the colour leave the horizon quickly: at up = 0.25 the blend is already
    // about 0.44 of the way to the zenith.
    if (up >= 0) return horizon + (zenith - horizon) * std::pow(std::min(up, 1.0f), 0.6f);
    // Below the horizon the blend is complete once up reaches -1/3.
    return horizon + (below - horizon) * std::min(-up * 3, 1.0f);
}

void SkyBox::draw(const View& view, Renderer& r, const DrawItem&) {
    // Bands across the screen, each coloured by how far up the sight line through it looks.
    constexpr int kBands = 24;
    const Rect screen = r.screenPixels();
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (int i = 0; i <= kBands; ++i) {
        const float f = static_cast<float>(i) / kBands;
        float up;
        if (view.orthographic) {
            up = 1 - f;
        } else {
            // As f goes from 0 to 1, the slope runs from +tanHalfFov at the top of the screen to
            // -tanHalfFov at the bottom.
            const glm::vec3 sight = glm::normalize(glm::vec3(0, (1 - 2 * f) * view.tanHalfFov, 1));
            up = (view.cameraRotation * sight).y;
        }
        const Color32 c = toColor32(skyAt(up));
        const float y = screen.y + screen.h * f;
        v.push_back({{screen.x, y}, c, {0, 0}});
        v.push_back({{screen.x + screen.w, y}, c, {0, 0}});
        if (i > 0) {
            const int a = (i - 1) * 2;
            for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) idx.push_back(k);
        }
    }
    r.draw(nullptr, Blend::Normal, v.data(), static_cast<int>(v.size()), idx.data(),
           static_cast<int>(idx.size()));
    if (view.orthographic || clouds <= 0) return;

    // Clouds lie in directions of the sky box's own space, mostly above its horizon.
    const glm::mat3 turn = glm::mat3(drawMatrix());
    const glm::mat3 toCam = glm::transpose(view.cameraRotation);
    const AtlasImage* puff = r.atlas().softDot();
    Rng g(seed);
    ImageDraw d;
    d.color = toColor32(cloud);
    for (int i = 0; i < clouds; ++i) {
        // Random numbers are drawn before the visibility test below, so a skipped cloud uses up as
        // many as a drawn one and the others stay put as the view turns.
        const float a = g.range(0.0f, 6.2831853f), up = g.range(-0.2f, 0.9f);
        const float s = std::sqrt(1 - up * up);
        const glm::vec3 dir{s * std::cos(a), up, s * std::sin(a)};
        const float size = g.range(0.08f, 0.18f);
        const int lumps = 3 + g.range(0, 3);
        glm::vec3 cam = toCam * glm::normalize(turn * dir);
        // Directions behind or far to the side of the camera would break the division by z.
        if (cam.z < 0.2f) continue;
        const float k = view.unitsToPixels(1.0f);
        for (int j = 0; j < lumps; ++j) {
            const float dx = (static_cast<float>(j) - lumps / 2.0f) * size * 0.45f;
            const float dy = (j % 2) * size * 0.15f;
            const glm::vec2 c = view.toPixels(glm::vec3(cam.x / cam.z + dx, cam.y / cam.z + dy, 1.0f));
            const float half = size * (j % 2 ? 0.55f : 0.42f) * k;
            Quad q;
            q.corner[0] = c + glm::vec2(-half, -half * 0.6f);
            q.corner[1] = c + glm::vec2(half, -half * 0.6f);
            q.corner[2] = c + glm::vec2(half, half * 0.6f);
            q.corner[3] = c + glm::vec2(-half, half * 0.6f);
            drawImage(r, *puff, q, d);
        }
    }
}

}  // namespace engine
