// A development script for floating numbers: a press of the pointer floats a red -10 from its
// object, a press of the right mouse button a green 10, each for a second.
#pragma once

#include "engine/object/component.hpp"

class SubHpHudText : public engine::Behaviour<SubHpHudText> {
public:
    // The right mouse button, as the platform names it among the keys.
    static constexpr const char* kRightButton = "Mouse Right";

    void update() override;

private:
    void add(int number, bool green);
};
