// What reading the balances every frame costs with scrambling on, and what deriving a key costs
// without the cache.
#include "config/currency_controller.hpp"
#include "config/player_prefs.hpp"
#include "config/pref_cipher.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Times reading and writing balances through CurrencyController with scrambling on, and deriving a
// key by itself. The fixture opens storage in a new temporary folder and stores three balances,
// and it must outlive the loop that uses them. Its destructor closes the storage before deleting
// the folder beneath it.
struct ScrambledPrefs {
    std::filesystem::path dir;
    std::unique_ptr<engine::Storage> storage;
    ScrambledPrefs() {
        engine::Log::setEcho(false);
        engine::ClassStateRegistry::resetAll();
        std::string templ = (std::filesystem::temp_directory_path() / "bl-bench-prefs-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a buffer it may change.
        dir = mkdtemp(templ.data());
        storage = engine::Storage::open(dir);
        CPlayerPrefs::useRijndael(true);
        for (int i = 0; i < 3; ++i) CurrencyController::SetBalance(i, 1234.5f + i);
    }
    ~ScrambledPrefs() {
        storage.reset();
        std::filesystem::remove_all(dir);
        engine::ClassStateRegistry::resetAll();
    }
};

void BM_ReadThreeScrambledBalances(benchmark::State& state) {
    ScrambledPrefs prefs;
    for (auto _ : state)
        for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(CurrencyController::GetBalance(i));
}
BENCHMARK(BM_ReadThreeScrambledBalances);

void BM_WriteAScrambledBalance(benchmark::State& state) {
    ScrambledPrefs prefs;
    float v = 0;
    // The value climbs 1, 2, 3 and so on, so a write does not just repeat the balance before it.
    for (auto _ : state) CurrencyController::SetBalance(2, v += 1);
}
BENCHMARK(BM_WriteAScrambledBalance);

void BM_DeriveOneKey(benchmark::State& state) {
    // Needs no storage; the time includes passwordFor as well as the derivation rounds.
    for (auto _ : state)
        benchmark::DoNotOptimize(config::derivePrefKey(
            CPlayerPrefs::passwordFor("coin"), "bracken-loop:prefs", CPlayerPrefs::kDerivationRounds));
}
BENCHMARK(BM_DeriveOneKey);

}  // namespace
