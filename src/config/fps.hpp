// A frame counter for development: it measures the frame rate over windows of five seconds of the
// wall clock and shows it in the top left corner, green when smooth, yellow when fair, red when
// poor. The last rate measured is kept class-wide.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <cstdint>

namespace engine {
class Label;
}

class FPS : public engine::Behaviour<FPS> {
public:
    static constexpr std::int64_t kWindowMillis = 5000;

    std::int64_t mFrameCount = 0;
    std::int64_t mLastFrameTime = 0;
    static inline engine::ClassState<std::int64_t> mLastFps{0};

    // Clock ticks of 100 ns to milliseconds.
    static std::int64_t TickToMilliSec(std::int64_t tick) { return tick / 10000; }
    static engine::Color colorOf(std::int64_t fps);

    void UpdateTick();
    void DrawFps();

    void awake() override;
    void update() override;

private:
    engine::Ref<engine::Label> label_;
};
