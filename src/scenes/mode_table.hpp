// Every mode the menu offers, one line each: the menu button's operation and picture, the mode's
// name, and what the help screen says about playing it. A mode that is built adds its line here;
// the menu and the help screen lay out whatever lines there are.
#pragma once

#include <span>
#include <string>

class ExtraMainMenu;

namespace engine {
class GameObject;
}

namespace scenes {

// How a mode is steered, for the keys the help screen shows.
enum class Controls {
    Arena,       // the joystick or the arrow keys, with a run button
    ArenaItems,  // the same, and an item button
    Swipe,       // a finger, or the mouse, dragged across the screen
    Planes,      // planes picked up and dropped with a finger or the mouse
};

struct ModeLine {
    const char* button;  // the operation the button calls, which names it
    void (ExtraMainMenu::*jump)();
    const char* art;  // the picture, 2:1
    std::string (*caption)();
    const char* howTo;  // an English caption; the terms table translates it
    Controls controls;
    // What the card carries beyond its picture and name, if anything.
    void (*decorate)(engine::GameObject& card, ExtraMainMenu& menu) = nullptr;
};

std::span<const ModeLine> modeLines();

}  // namespace scenes
