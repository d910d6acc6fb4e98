// How the solid shapes of a perspective view are lit and fogged. Class-wide, reset with every app.
#pragma once

#include "engine/core/class_state.hpp"

#include <glm/glm.hpp>

namespace engine {

struct RenderSettings {
    // The direction light travels in, in the world.
    static inline ClassState<glm::vec3> lightDirection{glm::vec3(-0.35f, -0.8f, 0.5f)};
    // The share of light that every face gets, lit or not.
    static inline ClassState<float> ambient{0.5f};
    // Fog blends faces into the camera's background between these distances.
    static inline ClassState<bool> fog{false};
    static inline ClassState<float> fogStart{20.0f};
    static inline ClassState<float> fogEnd{80.0f};
};

}  // namespace engine
