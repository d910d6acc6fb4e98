#include "engine/audio/levels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace engine {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K weighting, made for our sample rate from their analogue shapes: a shelf
// that lifts the top by about 4 dB as the head does, and a high pass that ignores the lowest rumble.
Biquad shelf(double rate) {
    const double a = std::pow(10.0, 3.99984385397 / 40), w = 2 * std::numbers::pi * 1681.974450955533 / rate;
    const double alpha = std::sin(w) / (2 * 0.7071752369554193), c = std::cos(w),
                 r = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + r;
    return {a * ((a + 1) + (a - 1) * c + r) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - r) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - r) / a0};
}

Biquad highPass(double rate) {
    const double w = 2 * std::numbers::pi * 38.13547087613982 / rate;
    const double alpha = std::sin(w) / (2 * 0.5003270373253953), c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double toDb(double power) { return power > 1e-12 ? 10 * std::log10(power) : -120; }

}  // namespace

Levels measureLevels(const Pcm& pcm) {
    Levels l;
    if (pcm.samples.empty()) return l;
    Biquad first = shelf(Pcm::kRate), second = highPass(Pcm::kRate);
    std::vector<double> weighted(pcm.samples.size());
    double sum = 0;
    int loudest = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const int s = pcm.samples[i];
        loudest = std::max(loudest, std::abs(s));
        if (std::abs(s) >= 32767) ++l.fullScale;
        const double x = s / 32768.0;
        sum += x * x;
        weighted[i] = second(first(x));
    }
    l.peakDb = static_cast<float>(toDb(std::pow(loudest / 32767.0, 2)));
    l.rmsDb = static_cast<float>(toDb(sum / static_cast<double>(pcm.samples.size())));

    // Blocks of 400 ms that overlap by three quarters; the quiet ones (below -70 LUFS, then more
    // than 10 LU under the rest) are left out, so a tail of silence does not make a clip seem soft.
    const std::size_t block = std::min<std::size_t>(weighted.size(), Pcm::kRate * 4 / 10);
    const std::size_t hop = std::max<std::size_t>(block / 4, 1);
    std::vector<double> powers;
    for (std::size_t at = 0; at + block <= weighted.size(); at += hop) {
        double p = 0;
        for (std::size_t i = at; i < at + block; ++i) p += weighted[i] * weighted[i];
        powers.push_back(p / static_cast<double>(block));
    }
    auto lufs = [](double p) { return -0.691 + toDb(p); };
    auto gatedMean = [&](double gate) {
        double total = 0;
        int n = 0;
        for (double p : powers)
            if (lufs(p) > gate) total += p, ++n;
        return n ? total / n : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated <= 0) return l;
    l.loudness = static_cast<float>(lufs(gatedMean(lufs(ungated) - 10)));
    return l;
}

}  // namespace engine
