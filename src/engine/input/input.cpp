/*
 * Keeps input in one static State: the platform's calls write it and the game's calls read it.
 * Held state lasts from a down to its up, while presses, releases, typed text and wheel notches
 * pile up until endFrame clears them, so endFrame has to run after the frame's readers.
 */
#include "engine/input/input.hpp"

namespace engine {
namespace {

struct State {
    bool held = false, pressed = false, released = false;
    glm::vec2 position{0};
    std::set<std::string> keys, down, up;
    std::string typed;
    float wheel = 0;
    glm::vec2 screen{1280, 720};
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Input::pointerDown(glm::vec2 p) {
    auto& s = state();
    s.position = p;
    // A second down with no up between moves the pointer but is not a new press.
    if (!s.held) s.pressed = true;
    s.held = true;
}
void Input::pointerMove(glm::vec2 p) { state().position = p; }
void Input::pointerUp(glm::vec2 p) {
    auto& s = state();
    s.position = p;
    // A tap that begins and ends within one frame leaves pressed and released both true and held
    // false, so readers still see it.
    if (s.held) s.released = true;
    s.held = false;
}
void Input::keyDown(const std::string& name) {
    auto& s = state();
    // insert reports false for a key already held, so a repeated down does not count as a new
    // press.
    if (s.keys.insert(name).second) s.down.insert(name);
}
void Input::keyUp(const std::string& name) {
    auto& s = state();
    if (s.keys.erase(name)) s.up.insert(name);
}
void Input::textInput(const std::string& utf8) { state().typed += utf8; }
void Input::wheel(float notches) { state().wheel += notches; }

void Input::endFrame() {
    auto& s = state();
    s.pressed = s.released = false;
    s.down.clear();
    s.up.clear();
    s.typed.clear();
    s.wheel = 0;
}

void Input::reset() {
    // Carried across the reset, or the size would fall back to 1280 by 720.
    const glm::vec2 screen = state().screen;
    state() = State{};
    state().screen = screen;
}

bool Input::pointerHeld() { return state().held; }
bool Input::pointerPressedThisFrame() { return state().pressed; }
bool Input::pointerReleasedThisFrame() { return state().released; }
glm::vec2 Input::pointerPosition() { return state().position; }
bool Input::key(const std::string& name) { return state().keys.count(name) > 0; }
bool Input::keyPressed(const std::string& name) { return state().down.count(name) > 0; }
bool Input::keyReleased(const std::string& name) { return state().up.count(name) > 0; }
bool Input::anyKeyPressed() { return !state().down.empty(); }
const std::string& Input::typedText() { return state().typed; }
float Input::wheelDelta() { return state().wheel; }
glm::vec2 Input::screenSize() { return state().screen; }
void Input::setScreenSize(glm::vec2 size) { state().screen = size; }

}  // namespace engine
