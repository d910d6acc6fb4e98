// An on/off control: a tap flips it and tells its listeners. Toggles that share a group are
// exclusive: turning one on turns the others off, and the one that is on stays on when tapped
// unless the group allows none.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class GameObject;

class ToggleGroup : public Behaviour<ToggleGroup> {
public:
    bool allowSwitchOff = false;
};

class Toggle : public Behaviour<Toggle, Selectable> {
public:
    Signal<bool> onValueChanged;
    Ref<ToggleGroup> group;
    // Shown while the toggle is on.
    Ref<GameObject> checkmark;

    bool isOn() const { return on_; }
    void setIsOn(bool on, bool notify = true);

    void awake() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool over) override;
    void pointerCancel() override { pressed_ = false; }

private:
    void showCheckmark();
    bool on_ = false;
};

}  // namespace engine
