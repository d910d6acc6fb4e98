/*
 * Text recipes are parsed into a Recipe, synthesized into Pcm samples and checked as numbers; then
 * clips are played through an AudioSource and an Audio. Without a device, voices run out as the
 * runtime's frames are stepped, so a half-second clip lasts 30 frames; with one, they run in real
 * time. A source is never handed its Audio, so the tests build one before they play. The fixture
 * gathers log entries other than plain ones, which lets a test demand silence or exactly one
 * warning.
 */
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Peaks are fractions of full scale, so the decibels become 10^(-1/20), about 0.891.
const float kMinus1dB = std::pow(10.0f, -1.0f / 20.0f);

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Synthesizer, EveryRecipeMakesASoundOfItsLengthThatNeverClips) {
    const std::vector<std::string> needed = {"click", "eat",  "die",        "burst",      "merge",
                                             "win",   "coin", "music_calm", "music_drift"};
    for (auto& name : needed) EXPECT_TRUE(Assets::find("sounds/" + name + ".recipe")) << name;

    // One known recipe leads to the folder, so that a recipe added later is tested without being
    // listed.
    auto folder = Assets::find("sounds/click.recipe");
    ASSERT_TRUE(folder);
    int loops = 0;
    for (auto& entry : fs::directory_iterator(folder->parent_path())) {
        if (entry.path().extension() != ".recipe") continue;
        SCOPED_TRACE(entry.path().filename().string());
        Recipe recipe;
        std::string error;
        ASSERT_TRUE(parseRecipe(slurp(entry.path()), recipe, error)) << error;
        const Pcm pcm = synthesize(recipe);
        EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(std::lround(recipe.length * Pcm::kRate)));
        EXPECT_LT(pcm.peak(), kMinus1dB);
        EXPECT_GT(pcm.peak(), 0.03f);  // and not silent
        const auto first = pcm.samples.front(), last = pcm.samples.back();
        if (recipe.loop) {
            // The seam of a loop is as smooth as anywhere else in it.
            ++loops;
            // Playback jumps from the last sample to the first; a step under 800 of 32767 is about
            // 2.4 percent of full scale.
            EXPECT_LT(std::abs(last - first), 800);
            EXPECT_GE(recipe.length, 3.0f);
        } else {
            // One-shots start and end at rest, or they would click.
            EXPECT_LT(std::abs(first), 300);
            EXPECT_LT(std::abs(last), 300);
        }
    }
    EXPECT_GE(loops, 2);
}

TEST(Synthesizer, TonesHaveTheirPitchAndLoudRecipesAreScaledToTheirPeak) {
    struct Case {
        const char* note;
        float hz;
    };
    // An octave up doubles the frequency. A name that can't be read as a note gives 0: H is not
    // accepted as a letter, "A" and "Cb" lack the octave, and "A10" has two digits.
    for (const Case& c : {Case{"A4", 440}, Case{"A5", 880}, Case{"C4", 261.63f}, Case{"C#5", 554.37f},
                          Case{"Eb3", 155.56f}, Case{"H4", 0}, Case{"A", 0}, Case{"A10", 0}, Case{"Cb", 0}}) {
        EXPECT_NEAR(noteFrequency(c.note), c.hz, 0.01f) << c.note;
    }

    Recipe recipe;
    std::string error;
    ASSERT_TRUE(
        parseRecipe("length 1\npeak -6\ntone at=0 len=1 wave=sine freq=A4 vol=80 attack=0\n"
                    "tone at=0 len=1 wave=square freq=A4 vol=80 attack=0",
                    recipe, error))
        << error;
    const Pcm pcm = synthesize(recipe);
    // The two voices are scaled together to 10^(-6/20), about 0.501, and the margin is one step of
    // a 16-bit sample.
    EXPECT_NEAR(pcm.peak(), std::pow(10.0f, -6.0f / 20.0f), 1.0f / 32767);
    int crossings = 0;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i)
        crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0) ? 1 : 0;
    // A 440 Hz wave crosses zero twice a cycle, 880 times in this second; the few spare allow for
    // its ends.
    EXPECT_NEAR(crossings, 880, 4);

    // A row of notes with a rest and a chord: three notes sound, two at once.
    ASSERT_TRUE(parseRecipe("length 1\nnotes at=0.1 step=0.3 len=0.2 seq=C4 - E4+G4", recipe, error))
        << error;
    // The rest takes a step too: C4 at 0.1, silence at 0.4, the chord at 0.7. Parsing into the
    // same Recipe drops its two earlier tones, or there would be five voices.
    ASSERT_EQ(recipe.voices.size(), 3u);
    EXPECT_FLOAT_EQ(recipe.voices[0].at, 0.1f);
    EXPECT_FLOAT_EQ(recipe.voices[1].at, 0.7f);
    EXPECT_FLOAT_EQ(recipe.voices[2].at, 0.7f);
}

TEST(Synthesizer, AMistakeInARecipeNamesItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A blank line counts towards the line number, and mistakes of the whole recipe, such as a
    // missing length, carry none. A loop excuses a tail that runs over, but not a sound that
    // starts after the end, as 0.6 does in a length of 0.5.
    const std::vector<Case> cases = {
        {"length 1\nbeep at=0", "line 2: unknown word"},
        {"length 1\ntone freq=Z9", "line 2: bad frequency"},
        {"length 1\ntone freq=10", "line 2: bad frequency"},
        {"length 1\npeak 0\ntone", "line 2: peak"},
        {"tone len=0.1", "no length"},
        {"length 1\n# nothing here", "nothing that sounds"},
        {"length 0.5\n\ntone at=0.2 len=0.4", "line 3: ends after the end"},
        {"length 0.5\nloop yes\ntone at=0.6 len=0.1", "line 3: starts after the end"},
        {"length 1\nnotes step=0.1", "line 2: a notes row needs seq"},
        {"length 1\nnotes seq=C4 H4", "line 2: bad note \"H4\""},
        {"length 1\ntone len 0.1", "line 2: expected key=value"},
        {"length 1\ntone wave=sine vol=loud", "line 2: bad vol"},
        {"length 1\nnoise wave=saw", "line 2: unknown setting \"wave\""},
    };
    for (auto& c : cases) {
        Recipe recipe;
        std::string error;
        EXPECT_FALSE(parseRecipe(c.text, recipe, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
    // A loop may run its tail over the end: it wraps round to the start.
    Recipe loop;
    std::string error;
    ASSERT_TRUE(parseRecipe("length 1\nloop yes\ntone at=0.9 len=0.2 attack=0", loop, error)) << error;
    const Pcm pcm = synthesize(loop);
    auto loudest = [&](float from, float to) {
        int most = 0;
        for (auto i = std::size_t(from * Pcm::kRate); i < std::size_t(to * Pcm::kRate); ++i)
            most = std::max(most, std::abs(int(pcm.samples[i])));
        return most;
    };
    // The tone runs to 1.1, so its last tenth lands at the start; the stretch from 0.1 to 0.9 has
    // to stay at exactly 0.
    EXPECT_GT(loudest(0, 0.1f), 10000);
    EXPECT_EQ(loudest(0.1f, 0.9f), 0);
}

struct SilentAudio : ::testing::Test {
    std::vector<LogEntry> lines;
    // The vector is declared before the listener that writes to it, and the destructor takes the
    // listener off before any member goes, so messages from the runtime's teardown never reach it.
    int listener = Log::addListener([this](const LogEntry& e) {
        if (e.kind != LogKind::Log) lines.push_back(e);
    });
    Runtime rt;
    ~SilentAudio() override { Log::removeListener(listener); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame();
    }
    AudioSource& source() {
        rt.registerScene("main", [](Scene& s) { s.create("speaker").addComponent<AudioSource>(); });
        // The scene is loaded at once, so the speaker already exists when the next line looks it
        // up and follows the pointers unchecked.
        rt.loadSceneNow("main");
        return *rt.findObject("speaker")->getComponent<AudioSource>();
    }
    static Pcm halfSecond() {
        Pcm pcm;
        pcm.samples.assign(Pcm::kRate / 2, 100);
        return pcm;
    }
};

TEST_F(SilentAudio, SourcesReportPlayingForTheLengthOfTheirClips) {
    Audio audio(false);
    ASSERT_FALSE(audio.hasDevice());
    AudioSource& src = source();
    const Ref<AudioClip> beep = audio.addClip("beep", halfSecond());
    src.setClip(beep);
    EXPECT_FALSE(src.isPlaying());

    src.play();
    EXPECT_TRUE(src.isPlaying());
    // The clip lasts 30 frames, so 29 and 31 test one frame to either side of its end.
    frames(29);
    EXPECT_TRUE(src.isPlaying());
    frames(2);
    EXPECT_FALSE(src.isPlaying());

    // Looping plays on until stopped; muting and a lower volume keep it going.
    src.setLoop(true);
    src.play();
    frames(120);
    src.setMute(true);
    src.setVolume(0.2f);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(audio.voicesPlaying(), 0);

    // One-shots pile up over one another and each keeps its own time.
    src.playOneShot(beep, 0.5f);
    // The first shot ends at frame 30 and the second, begun at 15, at 45. So at 35 one is left and
    // at 50 none.
    frames(15);
    src.playOneShot(beep);
    EXPECT_EQ(audio.voicesPlaying(), 2);
    frames(20);
    EXPECT_EQ(audio.voicesPlaying(), 1);
    EXPECT_TRUE(src.isPlaying());
    frames(15);
    EXPECT_FALSE(src.isPlaying());

    // Deactivating the object stops what it plays.
    src.setLoop(true);
    src.play();
    rt.findObject("speaker")->setActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(audio.voicesPlaying(), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SilentAudio, ClipsLoadByNameFromTheirRecipes) {
    Audio audio(false);
    const Ref<AudioClip> eat = audio.clip("eat");
    ASSERT_TRUE(eat);
    EXPECT_NEAR(eat->length(), 0.16f, 1e-4f);
    EXPECT_EQ(audio.clip("eat"), eat);  // loaded once

    // A long clip is made on a worker while the caller goes on: its length is known at once, and
    // its samples are the recipe's own.
    const Ref<AudioClip> music = audio.clip("music_calm");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->length(), 8.0f, 1e-4f);
    Recipe recipe;
    std::string error;
    ASSERT_TRUE(parseRecipe(slurp(*Assets::find("sounds/music_calm.recipe")), recipe, error)) << error;
    // The comparison needs finished samples, so pcm() can't hand them over before the worker is
    // done.
    EXPECT_EQ(music->pcm().samples, synthesize(recipe).samples);

    EXPECT_FALSE(audio.clip("no_such_sound"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].message.find("no_such_sound"), std::string::npos);

    AudioSource& src = source();
    src.play();  // no clip: nothing happens
    src.playOneShot(Ref<AudioClip>());
    EXPECT_FALSE(src.isPlaying());
    src.playOneShot(eat);
    EXPECT_TRUE(src.isPlaying());
}

TEST_F(SilentAudio, EffectsNeverTakeTheChannelsOfLoops) {
    Audio audio(false);
    const Ref<AudioClip> beep = audio.addClip("beep", halfSecond());
    AudioSource& src = source();
    for (int i = 0; i < Audio::kChannels + 5; ++i) src.playOneShot(beep);
    // Five more shots are asked for than there are channels, yet the count stops short by the
    // channels kept for loops.
    EXPECT_EQ(audio.voicesPlaying(), Audio::kChannels - Audio::kLoopChannels);
    src.setClip(beep);
    src.setLoop(true);
    src.play();
    EXPECT_TRUE(audio.playing(audio.play(*beep, 1, true)));
    // The two loops just started fill the rest, so this holds only while kLoopChannels is two;
    // changing that constant means changing the number of loops here.
    EXPECT_EQ(audio.voicesPlaying(), Audio::kChannels);
}

struct DriverEnv {
    // SDL picks its audio driver from this variable when sound is opened, so one of these must be
    // made before the Audio it is meant for.
    explicit DriverEnv(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~DriverEnv() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SilentAudio, WithoutASoundDeviceOneWarningAndThenSilence) {
    {
        testing::internal::CaptureStderr();
        Audio audio;
        const std::string said = testing::internal::GetCapturedStderr();
        // Whatever this machine has: a device and nothing said, or one line about it.
        if (audio.hasDevice()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
        }
    }
    // The first Audio may have logged a warning on a machine without sound, and it must not be
    // counted with the next.
    lines.clear();
    DriverEnv none("no-such-driver");
    Audio audio;
    EXPECT_FALSE(audio.hasDevice());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, LogKind::Warning);
    AudioSource& src = source();
    src.playOneShot(audio.addClip("beep", halfSecond()));
    EXPECT_TRUE(src.isPlaying());
    frames(31);
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(SilentAudio, ThroughADeviceClipsPlayOutAndStop) {
    DriverEnv dummy("dummy");  // a device that consumes sound in real time and plays none
    Audio audio;
    ASSERT_TRUE(audio.hasDevice());
    AudioSource& src = source();
    Pcm tenth;
    tenth.samples.assign(Pcm::kRate / 10, 100);
    src.setClip(audio.addClip("tenth", tenth));
    src.play();
    EXPECT_TRUE(src.isPlaying());
    // The device keeps its own time, so the wait goes by the clock and not by frames, with five
    // seconds as the limit for a clip of a tenth.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (src.isPlaying() && std::chrono::steady_clock::now() < until) {
    }
    EXPECT_FALSE(src.isPlaying());

    src.setLoop(true);
    src.play();
    src.setMute(true);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(lines.empty());
}

}  // namespace
