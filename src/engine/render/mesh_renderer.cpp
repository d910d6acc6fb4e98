/*
 * Boxes and spheres are drawn as flat-shaded polygons computed on the CPU. The collect step stores
 * the object's matrix, culls it and queues one item; draw uses that stored matrix, so collect has
 * to come first. For each face, draw works out an outward normal, drops the face if it is turned
 * away, then applies light and fog, clips it and adds it to a single batch.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/render_settings.hpp"

#include <cmath>

namespace engine {
namespace {

std::vector<std::vector<glm::vec3>> makeBox() {
    std::vector<std::vector<glm::vec3>> f;
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-0.5f, 0.5f}) {
            // Taking the other two axes in cyclic order makes u cross v point along +axis, so the
            // corner order faces outwards on the positive side. The negative side needs the order
            // reversed.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            glm::vec3 c[4];
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int k = 0; k < 4; ++k) {
                c[k][axis] = s;
                c[k][u] = us[k];
                c[k][v] = vs[k];
            }
            if (s < 0)
                f.push_back({c[3], c[2], c[1], c[0]});
            else
                f.push_back({c[0], c[1], c[2], c[3]});
        }
    return f;
}

std::vector<std::vector<glm::vec3>> makeSphere() {
    constexpr int kRings = 10, kSegments = 16;
    auto at = [](int ring, int seg) {
        const float th = static_cast<float>(M_PI) * static_cast<float>(ring) / kRings;
        const float ph = 2 * static_cast<float>(M_PI) * static_cast<float>(seg) / kSegments;
        return 0.5f * glm::vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
    };
    std::vector<std::vector<glm::vec3>> f;
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            std::vector<glm::vec3> poly{at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)};
            // At the top ring the first two points coincide. Keeping both would give draw a zero
            // cross product from its first three points, and it would skip the face.
            if (r == 0)
                poly.erase(poly.begin());  // the pole is one point
            else if (r == kRings - 1)
                poly.erase(poly.begin() + 2);
            f.push_back(std::move(poly));
        }
    return f;
}

// Keeps the part of a polygon in front of the near plane.
std::vector<glm::vec3> clipNear(const std::vector<glm::vec3>& poly, float nearZ) {
    std::vector<glm::vec3> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec3& a = poly[i];
        const glm::vec3& b = poly[(i + 1) % poly.size()];
        const bool ina = a.z >= nearZ, inb = b.z >= nearZ;
        if (ina) out.push_back(a);
        // An edge crossing the plane adds the point where it crosses: from z 0.1 to 0.5 with the
        // plane at 0.3, that is halfway. The ends lie on different sides, so the divisor is never
        // zero. A quad with one corner cut off becomes five points, and one wholly behind the
        // plane becomes empty.
        if (ina != inb) out.push_back(a + (b - a) * ((nearZ - a.z) / (b.z - a.z)));
    }
    return out;
}

}  // namespace

const std::vector<std::vector<glm::vec3>>& MeshRenderer::faces(Primitive p) {
    // Both shapes are built on the first call and shared by all renderers, so the returned
    // reference stays valid between frames.
    static const auto box = makeBox();
    static const auto sphere = makeSphere();
    return p == Primitive::Box ? box : sphere;
}

void MeshRenderer::collect(const View& view, std::vector<DrawItem>& out) {
    if (tint.a <= 0) return;
    matrix_ = drawMatrix();
    const glm::vec3 centre = view.toCamera(glm::vec3(matrix_[3]));
    // 0.866 is half the diagonal of a unit cube, the farthest a corner lies from the centre. The
    // sphere, with radius 0.5, fits inside the same bound.
    const float radius = 0.8660254f * maxScale(matrix_);
    if (!view.visible(centre, radius)) return;
    out.push_back(item(view.sortDepth(centre)));
}

void MeshRenderer::draw(const View& view, Renderer& r, const DrawItem&) {
    const Color fogColor = view.background;
    const glm::vec3 light = glm::normalize(RenderSettings::lightDirection.get());
    const float ambient = RenderSettings::ambient;
    const bool fog = RenderSettings::fog;
    const float fogStart = RenderSettings::fogStart, fogEnd = RenderSettings::fogEnd;
    const glm::vec3 objectCentre = glm::vec3(matrix_[3]);

    std::vector<glm::vec3> world, camPts;
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (const auto& face : faces(primitive)) {
        world.clear();
        camPts.clear();
        glm::vec3 mid(0);
        for (const glm::vec3& p : face) {
            world.push_back(glm::vec3(matrix_ * glm::vec4(p, 1)));
            camPts.push_back(view.toCamera(world.back()));
            mid += world.back();
        }
        mid /= static_cast<float>(face.size());
        // The normal is taken from the transformed points, so it stays right under uneven scaling.
        // A face squashed to a line or point has none and is skipped.
        glm::vec3 normal = glm::cross(world[1] - world[0], world[2] - world[0]);
        if (glm::length(normal) < 1e-12f) continue;
        normal = glm::normalize(normal);
        // Both shapes are convex around their origin, so an outward normal must point away from
        // the object's centre.
        if (glm::dot(normal, mid - objectCentre) < 0) normal = -normal;  // mirrored by a negative scale
        // Faces turned away from the eye are hidden behind the front ones.
        const glm::vec3 camNormal = glm::mat3(view.worldToCamera) * normal;
        const glm::vec3 camMid = view.toCamera(mid);
        // Orthographic sight lines all run along +z, so the normal's z decides. In perspective the
        // sight line runs from the eye to the face, so its direction changes with the face's
        // position.
        const float facing = view.orthographic ? camNormal.z : glm::dot(camNormal, camMid);
        // The front faces of a convex shape do not overlap on screen, so the remaining faces can
        // be drawn in any order without sorting.
        if (facing >= 0) continue;

        Color c = tint;
        if (lit) {
            // Ambient is the floor and direct light fills the rest: with ambient 0.3 and a dot
            // product of 0.5 the factor is 0.3 + 0.7 * 0.5 = 0.65. Faces turned from the light
            // keep the ambient share.
            const float l = ambient + (1 - ambient) * std::max(0.0f, glm::dot(normal, -light));
            c = {c.r * l, c.g * l, c.b * l, c.a};
        }
        // The check also keeps the division below from meeting a zero or negative range.
        if (fog && fogEnd > fogStart) {
            const float d = view.orthographic ? camMid.z : glm::length(camMid);
            // Fog is worked out once per face, at its middle. From 10 to 50, a face 30 away is
            // blended halfway to the view's background; alpha is left alone.
            const float f = std::clamp((d - fogStart) / (fogEnd - fogStart), 0.0f, 1.0f);
            c = {c.r + (fogColor.r - c.r) * f, c.g + (fogColor.g - c.g) * f, c.b + (fogColor.b - c.b) * f,
                 c.a};
        }
        const Color32 c32 = toColor32(c);
        // Perspective divides by depth, so points near or behind the eye must be cut off before
        // toPixels.
        const std::vector<glm::vec3> poly = view.orthographic ? camPts : clipNear(camPts, view.nearClip);
        if (poly.size() < 3) continue;
        // Indices count from the start of the shared batch, so each face offsets its fan by the
        // vertices already added.
        const int base = static_cast<int>(v.size());
        for (const glm::vec3& p : poly) v.push_back({view.toPixels(p), c32, {0, 0}});
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i)
            for (int k : {base, base + i, base + i + 1}) idx.push_back(k);
    }
    r.draw(nullptr, Blend::Normal, v.data(), static_cast<int>(v.size()), idx.data(),
           static_cast<int>(idx.size()));
}

}  // namespace engine
