/*
 * Images are drawn by describing the wanted part as a polygon in the unit square, then mapping
 * each point twice: through the Quad to output pixels and through uvAt to the atlas. Full, bar and
 * dial fills share emitFan and differ just in their polygon. Nine-slice drawing builds its own
 * grid, because there the positions and the texture coordinates are divided differently.
 */
#include "engine/render/image_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Flipping mirrors the unit coordinate before it is placed inside the image's part of the atlas,
// so the result stays within that part: flipped, 0.25 reads from 0.75.
glm::vec2 uvAt(const AtlasImage& img, glm::vec2 unit, bool flipX, bool flipY) {
    if (flipX) unit.x = 1 - unit.x;
    if (flipY) unit.y = 1 - unit.y;
    return img.uv0 + (img.uv1 - img.uv0) * unit;
}

void emitFan(Renderer& r, const AtlasImage& img, const Quad& q, const std::vector<glm::vec2>& poly,
             const ImageDraw& how) {
    // An empty polygon, as a radial fill of 0 gives, ends here without a draw call.
    if (poly.size() < 3) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    v.reserve(poly.size());
    for (glm::vec2 p : poly) v.push_back({q.at(p), how.color, uvAt(img, p, how.flipX, how.flipY)});
    // The fan joins the first point to each following edge, so n points give n - 2 triangles. The
    // polygon must be convex, or wholly visible from its first point as the radial one is from the
    // centre.
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    r.draw(img.texture, how.blend, v.data(), static_cast<int>(v.size()), idx.data(),
           static_cast<int>(idx.size()));
}

}  // namespace

Quad screenQuad(const Renderer& r, const Rect& rect, float degrees) {
    const glm::vec2 c = rect.center();
    const glm::vec2 h{rect.w / 2, rect.h / 2};
    const glm::vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    Quad q;
    if (degrees == 0) {
        for (int i = 0; i < 4; ++i) q.corner[i] = r.toPixels(c + local[i]);
        return q;
    }
    // Counterclockwise as seen on a screen whose y grows downwards.
    const float a = glm::radians(degrees), cs = std::cos(a), sn = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = local[i];
        // The turn happens in logical pixels, before the conversion to output pixels. At 90
        // degrees the offset (1, 0) becomes (0, -1), which is up on the screen.
        q.corner[i] = r.toPixels(c + glm::vec2(p.x * cs + p.y * sn, -p.x * sn + p.y * cs));
    }
    return q;
}

std::vector<glm::vec2> radialFillPolygon(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    const float sweep = amount * 360.0f;
    auto edge = [](float deg) {
        const float a = glm::radians(deg);
        const glm::vec2 d{std::sin(a), -std::cos(a)};
        // Scaling the direction until its larger component is 0.5 puts the point on the square's
        // border instead of on a circle.
        const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return glm::vec2(0.5f) + d * t;
    };
    std::vector<glm::vec2> poly{{0.5f, 0.5f}, edge(0)};
    // Corners the sweep has passed must be added, or the fan would cut straight across them. An
    // amount of 0.25 sweeps 90 degrees and gives the centre, (0.5, 0), the corner (1, 0) and (1,
    // 0.5). The strict comparison avoids a doubled point when the sweep ends exactly on a corner.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) poly.push_back(edge(corner));
    poly.push_back(edge(sweep));
    return poly;
}

void drawImage(Renderer& r, const AtlasImage& img, const Quad& q, const ImageDraw& how) {
    const float a = std::clamp(how.fillAmount, 0.0f, 1.0f);
    switch (how.fill) {
        case FillMode::Full: emitFan(r, img, q, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, how); break;
        case FillMode::Horizontal:  // grows from the left
            // The same fraction limits position and texture, so the image is cropped, not
            // squeezed. Flipping alters just the texture, so a flipped bar still grows from the
            // left.
            if (a > 0) emitFan(r, img, q, {{0, 0}, {a, 0}, {a, 1}, {0, 1}}, how);
            break;
        case FillMode::Vertical:  // grows from the bottom
            if (a > 0) emitFan(r, img, q, {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}}, how);
            break;
        case FillMode::Radial: emitFan(r, img, q, radialFillPolygon(a), how); break;
    }
}

void drawNineSlice(Renderer& r, const AtlasImage& img, const Quad& q, glm::vec2 corner, glm::vec2 source,
                   const ImageDraw& how) {
    // Beyond one half, opposite corners would overlap and the grid lines would run backwards.
    corner = glm::min(corner, glm::vec2(0.5f));
    source = glm::min(source, glm::vec2(0.5f));
    const float xs[4] = {0, corner.x, 1 - corner.x, 1}, ys[4] = {0, corner.y, 1 - corner.y, 1};
    // A 20 pixel corner on a 200 pixel wide quad, taken from a 60 pixel image, puts xs at 0, 0.1,
    // 0.9, 1 but us at 0, 1/3, 2/3, 1. The corners keep their size and the middle stretches.
    const float us[4] = {0, source.x, 1 - source.x, 1}, vs[4] = {0, source.y, 1 - source.y, 1};
    // Nine quads, each with corners of its own.
    Vertex v[36];
    int idx[54];
    int n = 0, k = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int base = k;
            for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                v[k++] = {q.at({xs[i + di], ys[j + dj]}), how.color,
                          uvAt(img, {us[i + di], vs[j + dj]}, how.flipX, how.flipY)};
            for (int c : {0, 1, 2, 0, 2, 3}) idx[n++] = base + c;
        }
    r.draw(img.texture, how.blend, v, 36, idx, n);
}

}  // namespace engine
