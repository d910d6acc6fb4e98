/*
 * Moves the camera each frame a fixed share of the way to a target that follows the first child of
 * SnakeContainer, turning and stretching its position vector as seen from the world origin.
 */
#include "modes/block/camera_movement.hpp"

#include "engine/render/camera.hpp"

#include <cmath>

glm::vec3 CameraMovement::slerp(const glm::vec3& from, const glm::vec3& to, float t) {
    const float la = glm::length(from), lb = glm::length(to);
    const float length = la + (lb - la) * t;
    // A zero vector has no direction to turn, so the move is linear.
    if (la <= 0 || lb <= 0) return from + (to - from) * t;
    const glm::vec3 a = from / la, b = to / lb;
    const float cosAngle = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    // Near-parallel directions would divide by a sine close to zero.
    if (angle < 1e-5f) return (a + (b - a) * t) * length;
    const float sinAngle = std::sin(angle);
    const glm::vec3 dir = a * (std::sin((1 - t) * angle) / sinAngle) + b * (std::sin(t * angle) / sinAngle);
    return dir * length;
}

void CameraMovement::start() { initialCameraPos = transform().position(); }

void CameraMovement::update() {
    const engine::GameObject* snake = SnakeContainer.get();
    if (!snake || snake->childCount() == 0) return;
    const engine::Camera* camera = getComponent<engine::Camera>();
    const float size = camera ? camera->orthographicSize : 5;
    const float headY = snake->child(0)->transform().position().y;
    // With size 5 and the head at 10, the target is 7.5 above the starting position.
    const glm::vec3 target = initialCameraPos + glm::vec3(0, headY - 0.5f * size, 0);
    transform().setPosition(slerp(transform().position(), target, kFollow));
}
