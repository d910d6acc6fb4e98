// The loudness of every sound the game makes, one benchmark a clip: what it costs to make, and as
// counters its peak (dBFS), the samples at full scale, its RMS (dBFS) and its loudness (LUFS).
// Effects sit at about -22 LUFS, within a dB of each other. Music is heard 10 dB below them: the
// menus' and games' tracks are made at about -27.6 LUFS and played at 0.6 of full volume, the merge
// game's at -32 and played at full volume. The gains to change are the "peak" lines of the
// recipes under assets/sounds/.
//
//   brackenloop-bench --benchmark_filter=SoundLevels --benchmark_counters_tabular=true
#include "engine/audio/levels.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/audio/wav.hpp"
#include "engine/platform/asset_dir.hpp"
#include "engine/storage/atomic_file.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool makeClip(const fs::path& file, Pcm& pcm, std::string& error) {
    if (file.extension() == ".wav") return readWav(file, pcm, error);
    std::string text;
    Recipe recipe;
    if (readFile(file, text, error) != ReadResult::Ok || !parseRecipe(text, recipe, error)) return false;
    pcm = synthesize(recipe);
    return true;
}

void BM_SoundLevels(benchmark::State& state, const fs::path& file) {
    Pcm pcm;
    std::string error;
    for (auto _ : state) {
        if (!makeClip(file, pcm, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(pcm.samples.data());
    }
    const Levels l = measureLevels(pcm);
    state.counters["peak_dBFS"] = l.peakDb;
    state.counters["full_scale"] = l.fullScale;
    state.counters["rms_dBFS"] = l.rmsDb;
    state.counters["LUFS"] = l.loudness;
    state.counters["seconds"] = pcm.seconds();
}

const bool registered = [] {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(assetDir() / "sounds", ec))
        if (e.path().extension() == ".recipe" || e.path().extension() == ".wav") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        benchmark::RegisterBenchmark(("BM_SoundLevels/" + f.stem().string()).c_str(), BM_SoundLevels, f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
