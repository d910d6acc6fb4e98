// An hour of the merge game with a full runway, without drawing: how much faster than real time it
// runs, the longest frame while laps write the balance several times a second, and whether the
// number of live objects stays put.
#include "config/currency_controller.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/storage.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "modes/merge/save_object.hpp"
#include "scenes/merge_scene.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// Steps the merge scene through 216000 frames and times each one. The saved state is written
// first, the scene is loaded from a fresh data directory, and a warm-up runs before the baseline
// counts are taken. Setup and teardown are kept off the benchmark's clock.
constexpr int kSlots = 10;
constexpr double kSeconds = 3600;
constexpr int kFramesPerSecond = 60;

// Counts the persistent scene too, so objects kept outside the active scene cannot grow unnoticed.
std::size_t liveObjects(engine::Runtime& rt) {
    return rt.activeScene()->objects().size() + rt.persistentScene().objects().size();
}

void BM_MergeHourFullRunway(benchmark::State& state) {
    engine::Log::setEcho(false);
    // The process id keeps two benchmarks running at once out of each other's saves.
    const auto dir =
        std::filesystem::temp_directory_path() / ("bl-merge-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        // Leftovers of an earlier run would change the starting balance and planes.
        std::filesystem::remove_all(dir);
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(5);
        auto storage = engine::Storage::open(dir);
        auto rt = std::make_unique<engine::Runtime>();
        storage->attach(*rt);
        // Twelve places, ten runway slots, every slot taken by planes of rising levels.
        Quintale::Utils::SetNumOfPlaces(12);
        Quintale::Utils::SetNumOfSlot(kSlots);
        Quintale::Utils::SetReturnedPlane(true);
        SaveObject save;
        // Runs from {1, true, 0} to {10, true, 9}, one plane for each slot. It must be saved
        // before the scene loads.
        for (int i = 0; i < kSlots; ++i) save.listPlanes.push_back({1 + i, true, i});
        Quintale::Utils::SetSavedPlanes(save.toJson());
        rt->registerScene("mergeScene", scenes::buildMergeScene);
        rt->loadSceneNow("mergeScene");
        // Six simulated seconds let the scene settle, so start-up objects and slow first frames
        // stay out of the figures.
        for (int f = 0; f < 6 * kFramesPerSecond; ++f) rt->frame();
        const std::size_t before = liveObjects(*rt);
        const float coinsBefore = CurrencyController::GetBalance(0);
        double worst = 0;
        std::size_t most = before;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < static_cast<int>(kSeconds) * kFramesPerSecond; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            rt->frame();
            // Every 3600th frame, once a simulated minute. The count falls inside that frame's own
            // timing.
            if (f % (60 * kFramesPerSecond) == 0) most = std::max(most, liveObjects(*rt));
            worst = std::max(
                worst,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        // Everything from here to the counters needs the runtime alive, so it is read before the
        // teardown.
        const std::size_t after = liveObjects(*rt);
        state.counters["timesRealTime"] = kSeconds / took;
        state.counters["worstFrameMs"] = worst;
        state.counters["objectsBefore"] = static_cast<double>(before);
        state.counters["objectsAfter"] = static_cast<double>(after);
        state.counters["objectsMost"] = static_cast<double>(most);
        state.counters["planesFlying"] = HomeController::instance->get()->slotManager->numRun;
        state.counters["coinsEarned"] = CurrencyController::GetBalance(0) - coinsBefore;
        // The runtime goes before the storage attached to it, and the directory last, once both
        // are gone.
        rt.reset();
        storage.reset();
        engine::ClassStateRegistry::resetAll();
        std::filesystem::remove_all(dir);
        // The library expects the timer to be running again when an iteration ends.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeHourFullRunway)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
