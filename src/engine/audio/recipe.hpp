// The game's sounds are made, not recorded: a recipe is a few lines of text naming tones, noise
// and note rows, and the synthesizer turns it into samples when the clip is loaded.
//
//   # eat: a soft rising blip
//   length 0.16                 seconds of sound
//   peak -8                     dBFS of the loudest sample; never above -1.5
//   loop yes                    tails wrap to the start, for music that repeats
//   tone  at=0 len=0.12 wave=sine freq=520>1040 vol=1 attack=0.004 decay=18 release=0.02
//   noise at=0 len=0.03 vol=0.2 tone=0.3 decay=60
//   notes at=0 step=0.5 len=0.45 wave=triangle vol=0.5 seq=C4 E4 G4 - C4+E4+G4
//
// A frequency is in hertz or a note name (A4 is 440 Hz, C#5, Eb3); "a>b" sweeps from a to b over
// the tone's length. Waves are sine, triangle, square and saw, the last two built from a few
// harmonics so they stay soft. "attack" ramps in, "decay" fades by that rate per second, "release"
// fades out the end. Noise is white, darkened by "tone" below 1. In "seq", "-" is a rest and "+"
// joins notes into a chord.
#pragma once

#include "engine/audio/pcm.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct RecipeVoice {
    Wave wave = Wave::Sine;
    float at = 0;
    float length = 0.1f;
    float freqFrom = 440;
    float freqTo = 440;
    float volume = 1;
    float attack = 0.005f;
    float decay = 0;
    float release = -1;  // below 0: a short fade chosen from the length
    float tone = 1;      // noise only
};

struct Recipe {
    float length = 0;
    float peakDb = -6;
    bool loop = false;
    std::vector<RecipeVoice> voices;
};

// The loudest a recipe may ask for, so that no sound comes near clipping.
constexpr float kMaxPeakDb = -1.5f;

// False, with the line number and what is wrong in `error`, when the text is not a recipe.
bool parseRecipe(std::string_view text, Recipe& recipe, std::string& error);
// Exactly `length` seconds of samples, scaled so that the loudest one sits at the recipe's peak.
Pcm synthesize(const Recipe& recipe);
// A note name such as "A4", "C#5" or "Eb3" in hertz; 0 when it is not one.
float noteFrequency(std::string_view name);

}  // namespace engine
