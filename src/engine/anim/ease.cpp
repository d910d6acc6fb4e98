#include "engine/anim/ease.hpp"

#include <cmath>

namespace engine {

float eased(Ease ease, float t) {
    // The ends are exact whatever rounding the formulas below do.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::QuadInOut: {
            if (t < 0.5f) return 2 * t * t;
            const float u = 2 - 2 * t;
            return 1 - u * u / 2;
        }
        case Ease::BackOut: {
            // The usual overshoot of about ten per cent.
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::ElasticOut: {
            constexpr float kTurn = 2.0943951f;  // 2 pi / 3
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kTurn) + 1;
        }
    }
    return t;
}

}  // namespace engine
