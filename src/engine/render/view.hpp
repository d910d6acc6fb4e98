// One camera's projection for one drawing pass: from the world into camera space (x right, y up,
// z the distance ahead) and from there onto the logical screen and the output.
#pragma once

#include "engine/core/color.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

struct View {
    glm::mat4 worldToCamera{1};
    glm::mat3 cameraRotation{1};  // camera axes in the world, for billboards and skies
    bool orthographic = true;
    float halfHeight = 5;       // orthographic: world units from the centre to the top edge
    float tanHalfFov = 0.577f;  // perspective
    float nearClip = 0.3f, farClip = 1000;
    glm::vec2 logical{1280, 720};
    float pixelScale = 1;
    glm::vec2 origin{0};
    Color background = kBlack;  // what fog fades into

    glm::vec3 toCamera(const glm::vec3& world) const {
        return glm::vec3(worldToCamera * glm::vec4(world, 1));
    }
    // Logical pixels per world unit at a distance.
    float unitsToLogical(float depth) const {
        const float half = orthographic ? halfHeight : depth * tanHalfFov;
        return logical.y * 0.5f / std::max(half, 1e-6f);
    }
    float unitsToPixels(float depth) const { return unitsToLogical(depth) * pixelScale; }
    // Camera space onto the logical screen, y down; only meaningful in front of the camera.
    glm::vec2 toScreen(const glm::vec3& cam) const {
        const float k = unitsToLogical(cam.z);
        return {logical.x * 0.5f + cam.x * k, logical.y * 0.5f - cam.y * k};
    }
    glm::vec2 toPixels(const glm::vec3& cam) const { return origin + toScreen(cam) * pixelScale; }
    // What draws first is farther: depth along the view for flat views, distance for perspective.
    float sortDepth(const glm::vec3& cam) const { return orthographic ? cam.z : glm::length(cam); }
    // A sphere in camera space against the view's box or pyramid.
    bool visible(const glm::vec3& cam, float radius) const {
        if (cam.z + radius < nearClip || cam.z - radius > farClip) return false;
        const float aspect = logical.x / logical.y;
        if (orthographic) {
            return std::abs(cam.x) <= halfHeight * aspect + radius && std::abs(cam.y) <= halfHeight + radius;
        }
        // Side planes of the pyramid; each normal is (1, 0, -t) normalized, and likewise for y.
        const float tx = tanHalfFov * aspect, ty = tanHalfFov;
        const float nx = 1 / std::sqrt(1 + tx * tx), ny = 1 / std::sqrt(1 + ty * ty);
        return (std::abs(cam.x) - tx * cam.z) * nx <= radius && (std::abs(cam.y) - ty * cam.z) * ny <= radius;
    }
};

}  // namespace engine
