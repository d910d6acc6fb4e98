/*
 * Sums the held keys per axis, then normalises: Up with Right gives (1, 1), returned as about
 * (0.71, 0.71).
 */
#include "engine/input/key_binding.hpp"

#include "engine/input/input.hpp"

namespace engine {

glm::vec2 keyDirection() {
    glm::vec2 d{0};
    if (Input::key("Left") || Input::key("A")) d.x -= 1;
    if (Input::key("Right") || Input::key("D")) d.x += 1;
    if (Input::key("Up") || Input::key("W")) d.y += 1;
    if (Input::key("Down") || Input::key("S")) d.y -= 1;
    const float len = glm::length(d);
    return len > 0 ? d / len : d;
}

}  // namespace engine
