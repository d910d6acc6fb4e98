// The on-screen joystick. It waits unseen (or faint at its rest place) over its area; where a
// finger goes down in the area, and not on a control above it, the base appears under the finger
// and the knob follows the drag. Subscribers hear move-start, then a move with the axis every
// frame while it is held, then move-end. The arrow keys and WASD push it too, firing the same
// events, because a desktop has only the one pointer.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/widget.hpp"

#include <glm/glm.hpp>

#include <string>

namespace engine {

struct JoystickEvent {
    std::string joystickName;
    glm::vec2 axis{0};  // -1 to 1 each, y up, length at most 1
};

// Every joystick's events go through these, so that a snake can subscribe before the HUD exists.
struct JoystickEvents {
    Signal<const JoystickEvent&> moveStart;
    Signal<const JoystickEvent&> move;
    Signal<const JoystickEvent&> moveEnd;
};

class Joystick : public Behaviour<Joystick, Widget> {
public:
    static JoystickEvents& events();

    std::string joystickName = "joystick";
    float radius = 110;  // pixels of drag for a full axis
    float baseSize = 240;
    float knobSize = 110;
    std::string baseSprite = "ui/joystick_base";
    std::string knobSprite = "ui/joystick_knob";
    bool keysPush = true;  // arrows and WASD
    bool showAtRest = true;
    glm::vec2 restPlace{0.5f, 0.5f};  // in the area, as fractions

    bool held() const { return pointer_ || keys_; }
    glm::vec2 axis() const { return axis_; }

    bool handlesPointer() const override { return true; }
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool over) override;
    void pointerCancel() override;
    void uiUpdate(float dt) override;
    void draw(Painter& painter, const DrawContext& at) override;
    void onDisable() override;

private:
    void fire(Signal<const JoystickEvent&>& signal);
    void end();

    bool pointer_ = false;
    bool keys_ = false;
    glm::vec2 centre_{0};
    glm::vec2 knob_{0};
    glm::vec2 axis_{0};
};

}  // namespace engine
