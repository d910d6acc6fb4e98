// What controls share: they can be switched off, they show that they are pressed (a little
// smaller and darker while held, eased so it reads as a touch), and one can be bound to a key.
#pragma once

#include "engine/input/key_binding.hpp"
#include "engine/ui/widget.hpp"

#include <functional>

namespace engine {

class Selectable : public Widget {
public:
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kPressedShade = 0.8f;
    static constexpr float kFeedbackTime = 0.08f;  // seconds to go fully pressed or back

    bool interactable = true;
    KeyBinding key;

    void bindKey(std::string name, KeyMode mode = KeyMode::Click) { key = KeyBinding{std::move(name), mode}; }
    bool pressed() const { return pressed_; }

    // The colour laid over it and its children: darker while pressed, greyed while disabled.
    Color feedbackTint(bool enabledHere) const;
    void uiUpdate(float dt) override;
    bool handlesPointer() const override { return true; }

protected:
    bool pressed_ = false;
    float feedback_ = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace engine
