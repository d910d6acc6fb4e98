// What making the game's sounds at load costs, one recipe at a time, and what a source costs a frame.
#include "engine/audio/audio.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/platform/assets.hpp"
#include "engine/storage/atomic_file.hpp"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

void BM_Synthesize(benchmark::State& state, const char* name) {
    std::string text, error;
    Recipe recipe;
    const auto file = Assets::find(std::string("sounds/") + name + ".recipe");
    if (!file || readFile(*file, text, error) != ReadResult::Ok || !parseRecipe(text, recipe, error)) {
        state.SkipWithError("no recipe");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(synthesize(recipe));
    state.SetLabel(std::to_string(recipe.length) + " s");
}
BENCHMARK_CAPTURE(BM_Synthesize, eat, "eat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesize, win, "win")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesize, music_calm, "music_calm")->Unit(benchmark::kMillisecond);

// A frame of a busy scene: a few one-shots started and every voice asked whether it still plays.
void BM_SilentMixerFrame(benchmark::State& state) {
    Audio audio(false);
    double now = 0;
    audio.setClock([&] { return now; });
    Pcm pcm;
    pcm.samples.assign(Pcm::kRate / 5, 0);
    const Ref<AudioClip> clip = audio.addClip("blip", pcm);
    for (auto _ : state) {
        now += 1.0 / 60;
        for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(audio.play(*clip, 1, false));
        benchmark::DoNotOptimize(audio.voicesPlaying());
    }
}
BENCHMARK(BM_SilentMixerFrame);

}  // namespace
