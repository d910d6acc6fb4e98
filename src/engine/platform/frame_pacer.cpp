#include "engine/platform/frame_pacer.hpp"

#include <cmath>

namespace engine {

int FramePacer::framesDue(double now) {
    if (now + 1e-9 < next_) {
        // A clock that went back by more than a few frames is taken as it is now.
        if (next_ - now > frame_ * (maxCatchUp_ + 1)) next_ = now + frame_;
        return 0;
    }
    const int due = static_cast<int>(std::floor((now - next_) / frame_ + 1e-9)) + 1;
    if (due > maxCatchUp_) {
        next_ = now + frame_;
        return maxCatchUp_;
    }
    next_ += due * frame_;
    return due;
}

}  // namespace engine
