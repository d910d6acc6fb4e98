/*
 * Turns pointer events into signals, with pressed_ pairing each release with one press; a release
 * over the button clicks after onRelease, while a cancel only releases.
 */
#include "engine/ui/button.hpp"

namespace engine {
void Button::click() { onClick.invoke(); }

void Button::pointerDown(const PointerEvent&) {
    if (pressed_) return;
    pressed_ = true;
    onPress.invoke();
}

void Button::pointerUp(const PointerEvent&, bool over) {
    if (!pressed_) return;
    pressed_ = false;
    onRelease.invoke();
    if (over) click();
}

void Button::pointerCancel() {
    if (!pressed_) return;
    pressed_ = false;
    onRelease.invoke();
}

}  // namespace engine
