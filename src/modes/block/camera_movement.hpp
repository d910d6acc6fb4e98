// The block game's camera: it glides after the snake's head as it climbs, keeping the head low on
// the screen so that what comes is seen from far.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

class CameraMovement : public engine::Behaviour<CameraMovement> {
public:
    // The share of the way to its target that the camera goes each frame.
    static constexpr float kFollow = 0.1f;

    engine::Ref<engine::GameObject> SnakeContainer;
    glm::vec3 initialCameraPos{0};

    // Interpolates direction and length of two positions separately.
    static glm::vec3 slerp(const glm::vec3& from, const glm::vec3& to, float t);

    void start() override;
    void update() override;
};
