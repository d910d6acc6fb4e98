// A development script that writes to the log, to try the debug console: a line when it starts,
// one for each press of the pointer and an error for each press of E.
#pragma once

#include "engine/object/component.hpp"

class TestDebugShow : public engine::Behaviour<TestDebugShow> {
public:
    int i_Count = 0;

    void start() override;
    void update() override;
};
