// What a flush costs the frame that asks for it: the snapshot of a store is taken on the main thread
// before the writer gets it, so its size is what a frame pays.
#include "engine/storage/store.hpp"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

using namespace engine;

namespace {

void BM_StoreSnapshot(benchmark::State& state) {
    Store store("bench", "unused.json");
    for (int i = 0; i < state.range(0); ++i) {
        store.setInt(fmt::format("numof_enter_scene_{}", i), i);
        store.setFloat(fmt::format("total_{}", i), 0.5f * static_cast<float>(i));
        store.setString(fmt::format("name_{}", i), "a player name");
    }
    for (auto _ : state) {
        store.setInt("coin", static_cast<int>(state.iterations()));
        benchmark::DoNotOptimize(store.snapshot());
    }
    state.SetLabel(fmt::format("{} keys", store.keys().size()));
}
BENCHMARK(BM_StoreSnapshot)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_StoreSetAndGet(benchmark::State& state) {
    Store store("bench", "unused.json");
    for (int i = 0; i < 50; ++i) store.setInt(fmt::format("key_{}", i), i);
    int v = 0;
    for (auto _ : state) {
        store.setFloat("coin", static_cast<float>(++v));
        benchmark::DoNotOptimize(store.getFloat("coin"));
    }
}
BENCHMARK(BM_StoreSetAndGet);

}  // namespace
