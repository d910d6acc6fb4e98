// A camera in the world: flat (orthographic, for the arena and the portrait games) or a real
// perspective view (the sky runner). It looks along its object's forward axis (+z) with its up
// axis (+y) up the screen, fills the whole logical screen, and clears it to its background.
//
// Screen points are logical pixels from the top left, as the pointer reports them.
#pragma once

#include "engine/core/color.hpp"
#include "engine/object/component.hpp"
#include "engine/render/view.hpp"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

class Camera : public Behaviour<Camera> {
public:
    bool orthographic = true;
    // Half the view's height in world units, before zoom.
    float orthographicSize = 5;
    // Above 1 shows less of the world, below 1 more.
    float zoom = 1;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f, farClip = 1000;
    Color background = rgb(0x2b3a55);
    bool clearBackground = true;
    // Cameras draw in rising depth, later ones over earlier ones.
    int depth = 0;

    // The camera tagged "MainCamera", else the first one made; null when there is none.
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> all();

    // depth: distance in front of the camera along its forward axis.
    glm::vec3 screenToWorldPoint(glm::vec2 screen, float depth) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screenAndDepth) const {
        return screenToWorldPoint(glm::vec2(screenAndDepth), screenAndDepth.z);
    }
    // x, y in logical screen pixels; z the distance in front of the camera.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // World units from the centre of the view to its top and right edges (at distance 1 when
    // the view is in perspective).
    float halfHeight() const;
    float halfWidth() const { return halfHeight() * aspect(); }
    float aspect() const;

    // The projection for drawing onto a logical screen placed in the output; blended follows
    // the camera's object between physics steps as everything else is drawn.
    View view(glm::vec2 logical, float pixelScale, glm::vec2 origin, bool blended) const;

    void onEnable() override;
    void onDisable() override;
    ~Camera() override { onDisable(); }
};

// Where the main camera shows a world point on the logical screen; none without a camera, or when
// the point is behind it or off the screen.
std::optional<glm::vec2> screenPointOnMain(const glm::vec3& world);

}  // namespace engine
