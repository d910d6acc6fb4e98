// Sound as the mixer takes it: 16-bit mono samples at one fixed rate. Clips are made or converted
// to this once, when they are loaded.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Pcm {
    static constexpr int kRate = 44100;
    std::vector<std::int16_t> samples;

    float seconds() const { return static_cast<float>(samples.size()) / kRate; }
    // The loudest sample, 0 to 1 of full scale.
    float peak() const;
};

}  // namespace engine
