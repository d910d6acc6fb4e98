/*
 * Moves the sky camera after the snake's head and turns the sky box. setSnakeHead puts the camera
 * in place at once, fixedUpdate then closes part of the gap on each step, and gameOver fixes a
 * target and a deadline for a last glide. Both managers go by the game manager's class-wide
 * status, and a pause stops the following.
 */
#include "modes/sky/sky_mode_camera_manager.hpp"

#include "engine/core/time.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"

#include <algorithm>
#include <cmath>

namespace {
using GM = SkyModeGameManager;
}

void SkyModeCameraManager::awake() { _instance = engine::Ref<SkyModeCameraManager>(this); }

void SkyModeCameraManager::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<SkyModeCameraManager>();
}

void SkyModeCameraManager::setSnakeHead(engine::GameObject* head) {
    snakeHead = engine::Ref<engine::GameObject>(head);
    if (!head) return;
    const glm::vec3 h = head->transform().position();
    transform().setPosition({0, h.y + camX * fCameraRate, h.z + camZ * fCameraRate});
    transform().snap();
}

void SkyModeCameraManager::gameOver() {
    fGameOverCameraTime = engine::Time::time() + fDelayTime;
    const engine::GameObject* head = snakeHead.get();
    if (!head) return;
    const glm::vec3 p = transform().position();
    targetPos = p + (head->transform().position() - p) * (2.0f / 3.0f);
}

glm::vec3 SkyModeCameraManager::slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    // A vector near zero has no direction to turn, so plain linear interpolation is used.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 ua = a / la, ub = b / lb;
    const float cosine = std::clamp(glm::dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = la + (lb - la) * t;
    // For nearly equal directions sin(angle) nears 0, and the division below would blow up.
    if (angle < 1e-4f) return glm::normalize(ua + (ub - ua) * t) * length;
    const float s = std::sin(angle);
    const glm::vec3 dir = ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s);
    return dir * length;
}

void SkyModeCameraManager::fixedUpdate() {
    const engine::GameObject* head = snakeHead.get();
    if (!head || GM::bPause) return;
    const float dt = engine::Time::fixedDeltaTime();
    const glm::vec3 p = transform().position();
    if (GM::gameStatus == GM::GameStatus::GAMEOVER) {
        // Each step covers a share of the gap that remains, so the glide slows as it nears the
        // target: a 0.02 second step covers 4% of it.
        if (engine::Time::time() <= fGameOverCameraTime)
            transform().setPosition(slerp(p, targetPos, dt / fDelayTime));
        return;
    }
    const glm::vec3 h = head->transform().position();
    // The camera takes two thirds of the sideways movement: with the head at x 1.5 it aims for x
    // 1.
    const glm::vec3 want{h.x * 2.0f / 3.0f, h.y + camX * fCameraRate, h.z + camZ * fCameraRate};
    // The share grows with the snake's speed; slerp caps it at 1, so the camera can't overshoot.
    transform().setPosition(slerp(p, want, dt * SkyModeSnakeMove::fCurSpeed));
}

void SkyModeSkyBoxManager::update() {
    if (GM::gameStatus != GM::GameStatus::PLAYING) return;
    transform().rotate({-1, 0, 0}, kDegreesPerSecond * engine::Time::deltaTime());
}
