/*
 * Enabled cameras register themselves in one shared list, from which the drawing order and the
 * main camera are both picked. A camera packs its settings and its object's pose into a View. The
 * conversions between screen and world build an unblended View at the size Input reports, so they
 * follow the object's real transform, not the in-between pose used for drawing.
 */
#include "engine/render/camera.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> c;
    return c;
}

// Position and turn only: a camera's scale does not stretch the view.
glm::mat4 rigid(const glm::mat4& m) {
    // Normalising the three axis columns drops the scale, so an object scaled to 2 gives the same
    // view as one at 1.
    glm::mat4 r(1);
    for (int i = 0; i < 3; ++i) r[i] = glm::vec4(glm::normalize(glm::vec3(m[i])), 0);
    r[3] = m[3];
    return r;
}
}  // namespace

void Camera::onEnable() {
    if (std::find(cameras().begin(), cameras().end(), this) == cameras().end()) cameras().push_back(this);
}

// The destructor calls this again after a normal disable; erasing a camera that is no longer
// listed does nothing.
void Camera::onDisable() { std::erase(cameras(), this); }

std::vector<Camera*> Camera::all() {
    // Sorting a copy leaves the shared list as it was. Equal depths fall back to order(), so the
    // result does not depend on which camera was enabled first.
    std::vector<Camera*> out = cameras();
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->order() < b->order();
    });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    for (Camera* c : cameras()) {
        if (!first || c->order() < first->order()) first = c;
        if (c->compareTag("MainCamera") && (!tagged || c->order() < tagged->order())) tagged = c;
    }
    return tagged ? tagged : first;
}

float Camera::aspect() const {
    const glm::vec2 s = Input::screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::halfHeight() const {
    if (orthographic) return orthographicSize / std::max(zoom, 1e-6f);
    return std::tan(glm::radians(fieldOfView) / 2);
}

View Camera::view(glm::vec2 logical, float pixelScale, glm::vec2 origin, bool blended) const {
    View v;
    const glm::mat4 world =
        rigid(blended && Runtime::exists() ? transform().blendedLocalToWorld(Time::stepBlend())
                                           : transform().localToWorld());
    v.worldToCamera = glm::inverse(world);
    v.cameraRotation = glm::mat3(world);
    v.orthographic = orthographic;
    v.halfHeight = orthographicSize / std::max(zoom, 1e-6f);
    // The clamp keeps the tangent positive and finite: at 180 degrees the half angle would reach
    // 90.
    v.tanHalfFov = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2);
    v.nearClip = nearClip;
    v.farClip = farClip;
    v.logical = logical;
    v.pixelScale = pixelScale;
    v.origin = origin;
    v.background = background;
    return v;
}

glm::vec3 Camera::screenToWorldPoint(glm::vec2 screen, float depth) const {
    const View v = view(Input::screenSize(), 1, {0, 0}, false);
    const float k = v.unitsToLogical(depth);
    // Screen y grows downwards and camera y upwards, hence the swapped subtraction. On a 1280x720
    // screen with k = 72, the point (1000, 144) becomes x = 360 / 72 = 5 and y = 216 / 72 = 3.
    const glm::vec3 cam{(screen.x - v.logical.x * 0.5f) / k, (v.logical.y * 0.5f - screen.y) / k, depth};
    return glm::vec3(rigid(transform().localToWorld()) * glm::vec4(cam, 1));
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const View v = view(Input::screenSize(), 1, {0, 0}, false);
    const glm::vec3 cam = v.toCamera(world);
    // In perspective, a point level with the eye or behind it has no usable projection. The screen
    // centre stands in for it, so callers must check z before using x and y.
    if (!orthographic && cam.z <= 1e-6f) return {v.logical * 0.5f, cam.z};
    return {v.toScreen(cam), cam.z};
}

std::optional<glm::vec2> screenPointOnMain(const glm::vec3& world) {
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const glm::vec3 p = cam->worldToScreenPoint(world);
    const glm::vec2 size = Input::screenSize();
    if (p.z < cam->nearClip || p.z > cam->farClip || p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y)
        return std::nullopt;
    return glm::vec2(p);
}

}  // namespace engine
