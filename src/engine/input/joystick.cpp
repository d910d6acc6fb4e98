/*
 * Turns a drag or the held direction keys into one axis and reports it through shared signals.
 * Pointer calls only store the axis; uiUpdate sends the move once per call while either source
 * holds the stick. A pointer takes over from the keys, and the keys are read only while no pointer
 * is down.
 */
#include "engine/input/joystick.hpp"

#include "engine/input/key_binding.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {
ClassState<JoystickEvents> hub;
}  // namespace

JoystickEvents& Joystick::events() { return hub.get(); }

void Joystick::fire(Signal<const JoystickEvent&>& signal) {
    signal.invoke(JoystickEvent{joystickName, axis_});
}

void Joystick::pointerDown(const PointerEvent& e) {
    // Read before the flags change: if the keys already held the stick, the pointer takes over
    // without a second moveStart.
    const bool was = held();
    pointer_ = true;
    keys_ = false;
    centre_ = knob_ = e.position;
    axis_ = {0, 0};
    if (!was) fire(events().moveStart);
}

void Joystick::pointerDrag(const PointerEvent& e) {
    if (!pointer_) return;
    glm::vec2 d = e.position - centre_;
    const float len = glm::length(d);
    // With radius 110, a drag of 220 to the right is cut to 110, which gives an axis of (1, 0).
    if (len > radius) d *= radius / len;
    knob_ = centre_ + d;
    axis_ = glm::vec2(knob_.x - centre_.x, centre_.y - knob_.y) / radius;  // the screen's y runs down
}

void Joystick::pointerUp(const PointerEvent&, bool) { pointerCancel(); }

void Joystick::pointerCancel() {
    if (!pointer_) return;
    pointer_ = false;
    end();
}

void Joystick::end() {
    axis_ = {0, 0};
    fire(events().moveEnd);
}

void Joystick::onDisable() {
    if (!held()) return;
    // Cleared before end() fires, so that a subscriber asking held() gets false.
    pointer_ = keys_ = false;
    end();
}

void Joystick::uiUpdate(float) {
    if (!pointer_ && keysPush) {
        const UiSystem* ui = UiSystem::current();
        // While a text field has focus the direction counts as zero, so typing W or A does not
        // steer, and a push already under way ends.
        const glm::vec2 dir = ui && ui->focusedField() ? glm::vec2(0) : keyDirection();
        if (dir != glm::vec2(0)) {
            if (!keys_) {
                keys_ = true;
                // moveStart goes out with a zero axis, as it does for a pointer; the move below
                // carries the direction in the same call.
                axis_ = {0, 0};
                fire(events().moveStart);
            }
            axis_ = dir;
        } else if (keys_) {
            keys_ = false;
            end();
        }
    }
    if (held()) fire(events().move);
}

void Joystick::draw(Painter& painter, const DrawContext& at) {
    glm::vec2 centre, knob;
    float alpha = 1;
    if (pointer_) {
        centre = centre_;
        knob = knob_;
    } else if (keys_ || showAtRest) {
        centre = glm::vec2(at.rect.x, at.rect.y) + restPlace * glm::vec2(at.rect.w, at.rect.h);
        // The axis has y up and the screen y down, hence the sign; at rest the axis is zero and
        // the knob sits on the centre.
        knob = centre + glm::vec2(axis_.x, -axis_.y) * radius;
        alpha = keys_ ? 1.0f : 0.45f;
    } else {
        return;
    }
    auto disc = [&](const std::string& sprite, glm::vec2 c, float size, Color plain) {
        const Rect r{c.x - size / 2, c.y - size / 2, size, size};
        if (painter.hasSprite(sprite)) {
            SpriteDraw how;
            how.tint = Color(1, 1, 1, alpha) * at.tint;
            painter.sprite(sprite, r, how);
        } else {
            plain.a *= alpha;
            painter.box(r, plain * at.tint, size / 2);
        }
    };
    disc(baseSprite, centre, baseSize, Color(1, 1, 1, 0.25f));
    disc(knobSprite, knob, knobSize, Color(1, 1, 1, 0.7f));
}

}  // namespace engine
