// How many game frames to run for the real time that has passed: one per 1/60 s, a few more to
// catch up after a short stall, and after a long one it starts afresh instead of racing.
#pragma once

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double frameSeconds = 1.0 / 60.0, int maxCatchUp = 4)
        : frame_(frameSeconds), maxCatchUp_(maxCatchUp) {}

    void reset(double now) { next_ = now + frame_; }
    // Frames due at `now` (seconds on any steady clock); never more than maxCatchUp.
    int framesDue(double now);
    // When the next frame falls due; sleep until then.
    double nextDue() const { return next_; }

private:
    double frame_;
    int maxCatchUp_;
    double next_ = 0;
};

}  // namespace engine
