/*
 * Counts frames against the wall clock and, on each update, writes the latest rate to the label in
 * a colour that tells how good it is.
 */
#include "modes/color/color_fps.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"

#include <chrono>
#include <string>

void ColorFps::countFrame(std::int64_t ticks) {
    // The first frame only opens the window, so it isn't counted as a frame shown within it.
    if (startTicks_ < 0) {
        startTicks_ = ticks;
        frames_ = 0;
        return;
    }
    ++frames_;
    const std::int64_t elapsedMs = (ticks - startTicks_) / kTicksPerMs;
    if (elapsedMs < kReportMs) return;
    // Integer division drops the fraction: 299 frames in 5000 ms give 59.
    mLastFps = static_cast<int>(static_cast<std::int64_t>(frames_) * 1000 / elapsedMs);
    frames_ = 0;
    startTicks_ = ticks;
}

engine::Color ColorFps::colourFor(int fps) {
    if (fps > 50) return {0, 1, 0, 1};
    if (fps > 40) return {1, 0.92f, 0.016f, 1};
    return {1, 0, 0, 1};
}

void ColorFps::update() {
    const auto since = engine::WallClock::now().time_since_epoch();
    countFrame(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
    if (engine::Label* l = label.get()) {
        l->setText("fps: " + std::to_string(mLastFps.get()));
        l->style.color = colourFor(mLastFps);
    }
}
