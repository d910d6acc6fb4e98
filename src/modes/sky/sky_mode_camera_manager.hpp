// The sky runner's follow camera: behind and above the head, easing after it every step, and at
// the end of a game gliding two thirds of the way in towards it. Its turn is set by the scene.
// The sky box manager beside it turns the sky slowly while a game is played.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

class SkyModeCameraManager : public engine::Behaviour<SkyModeCameraManager> {
public:
    static constexpr float fCameraRate = 1;
    static constexpr float fDelayTime = 0.5f;
    static constexpr float camX = 3.5f;
    static constexpr float camZ = -3;
    static inline engine::ClassState<engine::Ref<SkyModeCameraManager>> _instance{};

    engine::Ref<engine::GameObject> snakeHead;
    float fGameOverCameraTime = 0;
    glm::vec3 targetPos{0};

    void setSnakeHead(engine::GameObject* head);
    engine::GameObject* getSnakeHead() const { return snakeHead.get(); }
    void gameOver();

    // Spherical interpolation of two position vectors: direction and length apart.
    static glm::vec3 slerp(const glm::vec3& a, const glm::vec3& b, float t);

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;
};

class SkyModeSkyBoxManager : public engine::Behaviour<SkyModeSkyBoxManager> {
public:
    static constexpr float kDegreesPerSecond = 2.5f;
    void update() override;
};
