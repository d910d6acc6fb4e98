// How loud a clip is, measured the way a mastering desk would: the loudest sample, how many sit at
// full scale, the plain RMS, and the loudness as the ear weighs it (a K-weighted, gated estimate
// in LUFS). Keeping the game's sounds even is done by looking at these, not by ear.
#pragma once

#include "engine/audio/pcm.hpp"

namespace engine {

struct Levels {
    float peakDb = -120;    // dBFS of the loudest sample
    int fullScale = 0;      // samples at full scale: the clip clips
    float rmsDb = -120;     // dBFS of the whole clip's RMS
    float loudness = -120;  // LUFS over the part that sounds; a short clip counts as one block
};

Levels measureLevels(const Pcm& pcm);

}  // namespace engine
