// Input as the game sees it: one pointer (touch, or the mouse as a finger), keys by their SDL
// names, the back key, and text typed into the focused field. The platform feeds it once a frame
// before the frame runs; rules read it during the frame.
#pragma once

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <vector>

namespace engine {

class Input {
public:
    // Fed by the platform or the test driver. Positions are logical screen pixels.
    static void pointerDown(glm::vec2 p);
    static void pointerMove(glm::vec2 p);
    static void pointerUp(glm::vec2 p);
    static void keyDown(const std::string& name);
    static void keyUp(const std::string& name);
    static void textInput(const std::string& utf8);
    // The mouse wheel or a two-finger scroll, in notches; positive scrolls up (towards the top).
    static void wheel(float notches);
    // Called by the runtime's input system at the end of each frame: "went down this frame" flags
    // are cleared, held state stays.
    static void endFrame();
    static void reset();

    // Read by rules.
    static bool pointerHeld();
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
    static glm::vec2 pointerPosition();
    static bool key(const std::string& name);          // held
    static bool keyPressed(const std::string& name);   // went down this frame
    static bool keyReleased(const std::string& name);  // went up this frame
    static bool anyKeyPressed();                       // some key went down this frame
    static bool backPressed() { return keyPressed("Escape") || keyPressed("AC Back"); }
    static const std::string& typedText();  // typed this frame
    static bool backspacePressed() { return keyPressed("Backspace"); }
    static float wheelDelta();  // notches this frame

    // Screen size in logical pixels, kept by the platform.
    static glm::vec2 screenSize();
    static void setScreenSize(glm::vec2 size);
};

}  // namespace engine
