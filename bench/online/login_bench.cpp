// How long a new player waits, from the game's start, until the default log-in with the game's
// own server has finished: the game's clock when the player's avatar is in the world.
#include "engine/core/time.hpp"
#include "online/login.hpp"
#include "playtest/game_session.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace {

void BM_DefaultLocalLogin(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bl-bench-login-" + std::to_string(::getpid()));
    double total = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 1;
        settings.realtime = true;
        std::string error;
        auto game = playtest::GameSession::create(settings, &error);
        if (!game) {
            state.SkipWithError(error.c_str());
            break;
        }
        while (!Login::bLoginFinished.get() && engine::Time::time() < 30) game->answer("wait 0.02");
        const double seconds = engine::Time::time();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(dir);
    state.counters["login_s"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DefaultLocalLogin)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
