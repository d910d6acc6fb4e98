// How long a new player waits, from the game's start to a finished log-in on the game's own server:
// the whole road through the real client, the log-in manager and the avatar's entering the world,
// with a fresh data folder each time, so each log-in makes its account and avatar anew.
#include "online/login.hpp"
#include "playtest/game_session.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

void BM_LocalLogInFromStart(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / fmt::format("brackenloop-login-bench-{}", ::getpid());
    double worst = 0;
    for (auto _ : state) {
        fs::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 11;
        settings.server = app::ServerMode::Local;
        settings.realtime = true;
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        auto game = playtest::GameSession::create(settings, &error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        bool finished = false;
        for (int i = 0; i < 400 && !(finished = Login::bLoginFinished.get()); ++i) game->answer("wait 0.02");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!finished) {
            state.SkipWithError("the log-in did not finish");
            return;
        }
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        game.reset();
    }
    state.counters["worst_s"] = worst;
    fs::remove_all(dir);
}
BENCHMARK(BM_LocalLogInFromStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
