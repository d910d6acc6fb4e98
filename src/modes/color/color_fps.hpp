// A frame-rate readout for tuning the colour game on a device: every five seconds of wall clock
// it works out the frames a second since the last reading.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <cstdint>

namespace engine {
class Label;
}

class ColorFps : public engine::Behaviour<ColorFps> {
public:
    static constexpr std::int64_t kTicksPerMs = 10000;  // ticks of 100 ns
    static constexpr std::int64_t kReportMs = 5000;
    static inline engine::ClassState<int> mLastFps{0};

    // Where the reading is shown, when it is.
    engine::Ref<engine::Label> label;

    // One frame seen at this wall-clock tick.
    void countFrame(std::int64_t ticks);
    static engine::Color colourFor(int fps);
    void update() override;

private:
    std::int64_t startTicks_ = -1;
    int frames_ = 0;
};
