// What the named events cost: a firing with its arguments, and the pass that runs it, as the
// online game does for every position update; and a pooled stream taken and given back.
#include "netclient/event.hpp"
#include "netclient/object_pool.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Listener {
    double sum = 0;
    void updatePlayer(float x, float y, float z, float yaw) { sum += x + y + z + yaw; }
    static const Net::Methods<Listener>& netMethods() {
        static const Net::Methods<Listener> methods{{"updatePlayer", &Listener::updatePlayer}};
        return methods;
    }
};

// Fire and run in batches of 64, with one or more listeners on the name.
void BM_FireAndProcess(benchmark::State& state) {
    Net::Event::clear();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& l : listeners) Net::Event::registerOut("updatePlayer", &l, "updatePlayer");
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) Net::Event::fireOut("updatePlayer", {1.0f, 2.0f, 0.0f, 0.0f});
        Net::Event::processOutEvents();
    }
    state.SetItemsProcessed(state.iterations() * 64);
    benchmark::DoNotOptimize(listeners.front().sum);
    Net::Event::clear();
}
BENCHMARK(BM_FireAndProcess)->Arg(1)->Arg(4);

// A firing of a name nobody listens to any more: the lookup alone.
void BM_FireWithoutListeners(benchmark::State& state) {
    Net::Event::clear();
    Listener l;
    Net::Event::registerIn("updatePlayer", &l, "updatePlayer");
    Net::Event::deregisterIn(&l);
    for (auto _ : state) Net::Event::fireIn("updatePlayer", {1.0f, 2.0f, 0.0f, 0.0f});
    Net::Event::clear();
}
BENCHMARK(BM_FireWithoutListeners);

struct Stream {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(1460);
};

void BM_PooledStream(benchmark::State& state) {
    for (auto _ : state) {
        auto s = Net::ObjectPool<Stream>::createObject();
        benchmark::DoNotOptimize(s->bytes.data());
        Net::ObjectPool<Stream>::reclaimObject(std::move(s));
    }
}
BENCHMARK(BM_PooledStream);

void BM_NewStream(benchmark::State& state) {
    for (auto _ : state) {
        auto s = std::make_unique<Stream>();
        benchmark::DoNotOptimize(s->bytes.data());
    }
}
BENCHMARK(BM_NewStream);

}  // namespace
