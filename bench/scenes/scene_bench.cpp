// What each scene costs, for every scene in the game's table (and the fight scene once for each
// mode that plays in it): how long it takes to load, from the request to its first frame drawn,
// and how long one of its frames then takes to play and draw without a GPU, at the screen's size.
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "playtest/game_session.hpp"
#include "scenes/scenes.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Case {
    std::string label;
    std::string scene;
    int mode;
};

// The fight scene plays a different match for each of these modes; online play needs a server
// and is left out.
constexpr std::pair<const char*, int> kFightModes[] = {
    {"classic", GameConfig::classicMode},
    {"limit", GameConfig::limitMode},
    {"royale", GameConfig::pveRoyaleMode},
};

std::vector<Case> cases() {
    engine::Runtime table;
    scenes::registerAll(table);
    std::vector<Case> out;
    for (const engine::SceneInfo& info : table.scenes()) {
        if (info.name == "fight") {
            for (const auto& [label, mode] : kFightModes)
                out.push_back({"fight_" + std::string(label), info.name, mode});
        } else {
            out.push_back({info.name, info.name, GameConfig::classicMode});
        }
    }
    return out;
}

std::unique_ptr<playtest::GameSession> startGame(benchmark::State& state, const fs::path& dir) {
    fs::remove_all(dir);
    app::Settings settings;
    settings.dataDir = dir;
    settings.seed = 7;
    settings.server = app::ServerMode::None;
    settings.adverts = app::AdvertMode::None;
    std::string error;
    auto game = playtest::GameSession::create(settings, &error);
    if (!game) state.SkipWithError(error.c_str());
    // The player is steered by a bot brain and cannot die, so a match goes on while it is measured.
    GameConfig::bTestAIPlayer = true;
    return game;
}

void drawFrame(playtest::GameSession& game) {
    game.app().screen().draw(game.app().runtime());
    benchmark::DoNotOptimize(game.app().screen().pixel(10, 10));  // waits for the frame to be done
}

// From the request to the scene's first frame drawn; between iterations the game goes back to the
// menu, which is not timed.
void sceneLoad(benchmark::State& state, const Case& c) {
    const fs::path dir = fs::temp_directory_path() / ("brackenloop-scene-load-" + std::to_string(::getpid()));
    auto game = startGame(state, dir);
    if (!game) return;
    engine::Runtime& rt = game->app().runtime();
    double worst = 0;
    for (auto _ : state) {
        FightManager::mode = c.mode;
        const auto start = std::chrono::steady_clock::now();
        rt.loadSceneNow(c.scene);
        game->driver().frame();
        drawFrame(*game);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        rt.loadSceneNow(scenes::kFirstScene);
        game->driver().frame();
    }
    state.counters["worst_ms"] = worst * 1000;
    game.reset();
    fs::remove_all(dir);
}

// A frame of the scene once it has been running for a few seconds: a match under way, a panel
// eased in.
void sceneFrame(benchmark::State& state, const Case& c) {
    const fs::path dir =
        fs::temp_directory_path() / ("brackenloop-scene-frame-" + std::to_string(::getpid()));
    auto game = startGame(state, dir);
    if (!game) return;
    engine::Runtime& rt = game->app().runtime();
    FightManager::mode = c.mode;
    rt.loadSceneNow(c.scene);
    for (int i = 0; i < 5 * 60; ++i) game->driver().frame();
    if (const char* shots = std::getenv("BRACKENLOOP_SHOTS"))
        game->answer("shot " + std::string(shots) + "/scene_" + c.label + ".png");
    for (auto _ : state) {
        game->driver().frame();
        drawFrame(*game);
    }
    state.counters["drawCalls"] = game->app().screen().renderer().drawCalls();
    game.reset();
    fs::remove_all(dir);
}

[[maybe_unused]] const bool registered = [] {
    for (const Case& c : cases()) {
        benchmark::RegisterBenchmark(("BM_SceneLoad/" + c.label).c_str(), sceneLoad, c)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + c.label).c_str(), sceneFrame, c)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1);
    }
    return true;
}();

}  // namespace
