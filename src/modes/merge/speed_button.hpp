// The speed x2 button: its icon while speed x2 is off, the time left while it is on.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace engine {
class Label;
}

class SpeedButton : public engine::Behaviour<SpeedButton> {
public:
    engine::Ref<engine::GameObject> speedIcon;
    engine::Ref<engine::Label> speedTimeTxt;
    bool showTime = false;

    void UpdateButtonState(bool show);
    void fixedUpdate() override;

    // Seconds of speed x2 still to run, 0 when it is off.
    static double Remaining();
};
