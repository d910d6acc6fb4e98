#include "engine/audio/levels.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/platform/assets.hpp"
#include "engine/storage/atomic_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// `seconds` of a sine at `amplitude` of full scale, then `silence` seconds of nothing.
Pcm sine(float hz, float amplitude, float seconds, float silence = 0) {
    Pcm pcm;
    const auto n = static_cast<std::size_t>(seconds * Pcm::kRate);
    for (std::size_t i = 0; i < n; ++i)
        pcm.samples.push_back(static_cast<std::int16_t>(
            std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * hz * i / Pcm::kRate))));
    pcm.samples.resize(n + static_cast<std::size_t>(silence * Pcm::kRate), 0);
    return pcm;
}

TEST(SoundLevels, TheMeterReadsKnownSignals) {
    // Near 1 kHz the ear's weighting is about flat, so a tone's loudness is close to its RMS.
    struct Case {
        const char* what;
        Pcm pcm;
        float peak, rms, loudness;
    };
    const Case cases[] = {
        {"a half-scale tone", sine(997, 0.5f, 1), -6.02f, -9.03f, -9.0f},
        {"a clip shorter than a block", sine(997, 0.5f, 0.1f), -6.02f, -9.03f, -9.0f},
        // Silence after the sound takes 7 dB off the RMS but hardly any off the loudness, which
        // leaves the silent blocks out; only the blocks across the tone's end count it in part.
        {"a tone and a long silence", sine(997, 0.5f, 0.5f, 2), -6.02f, -16.0f, -10.5f},
        // The weighting cuts the lowest notes: a deep hum counts for far less than its RMS.
        {"a 30 Hz hum", sine(30, 0.5f, 1), -6.02f, -9.03f, -18.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Levels l = measureLevels(c.pcm);
        EXPECT_NEAR(l.peakDb, c.peak, 0.05f);
        EXPECT_NEAR(l.rmsDb, c.rms, 0.1f);
        EXPECT_NEAR(l.loudness, c.loudness, 0.5f);
        EXPECT_EQ(l.fullScale, 0);
    }

    Pcm square;
    square.samples.assign(Pcm::kRate / 10, 32767);
    for (std::size_t i = 0; i < square.samples.size(); i += 2) square.samples[i] = -32767;
    EXPECT_EQ(measureLevels(square).fullScale, static_cast<int>(square.samples.size()));
    const Levels silent = measureLevels(sine(997, 0, 1));
    EXPECT_LE(silent.loudness, -100);
    EXPECT_LE(silent.peakDb, -100);
}

TEST(SoundLevels, TheGamesEffectsAreEvenAndItsMusicSitsBelowThem) {
    auto click = Assets::find("sounds/click.recipe");
    ASSERT_TRUE(click);
    std::map<std::string, Levels> effects, music;
    for (const auto& entry : fs::directory_iterator(click->parent_path())) {
        if (entry.path().extension() != ".recipe") continue;
        std::string text, error;
        Recipe recipe;
        ASSERT_EQ(readFile(entry.path(), text, error), ReadResult::Ok) << error;
        ASSERT_TRUE(parseRecipe(text, recipe, error)) << entry.path() << ": " << error;
        const std::string name = entry.path().stem().string();
        (name.starts_with("music_") ? music : effects)[name] = measureLevels(synthesize(recipe));
    }
    ASSERT_GE(effects.size(), 10u);
    ASSERT_GE(music.size(), 2u);
    std::vector<float> loudness;
    for (const auto& [name, l] : effects) loudness.push_back(l.loudness);
    std::sort(loudness.begin(), loudness.end());
    const float median = loudness[loudness.size() / 2];
    for (const auto& [name, l] : effects) {
        EXPECT_NEAR(l.loudness, median, 3.0f) << name << " stands out among the effects";
        EXPECT_EQ(l.fullScale, 0) << name;
    }
    // Music is quieter than every effect even where the game plays it at full volume.
    for (const auto& [name, l] : music) {
        EXPECT_LT(l.loudness, median - 5) << name;
        EXPECT_EQ(l.fullScale, 0) << name;
    }
}

}  // namespace
