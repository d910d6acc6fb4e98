// Keys that stand in for fingers on a desktop. A phone has many fingers and a desktop one
// pointer, so while the mouse steers, keys hold the other controls: the arrows or WASD push the
// joystick, and a control can be bound to a key that holds it (Space for running) or clicks it.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

enum class KeyMode {
    Click,  // going down clicks the control once
    Hold,   // the control is pressed while the key is held and released with it
};

struct KeyBinding {
    std::string key;  // SDL key name: "Space", "E", "Return"
    KeyMode mode = KeyMode::Click;
    bool empty() const { return key.empty(); }
};

// The direction the arrow keys and WASD point, y up, of length 1 or zero when none is held
// (or when opposite keys cancel).
glm::vec2 keyDirection();

}  // namespace engine
