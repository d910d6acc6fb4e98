// A busy frame of a Royale match, as the game draws it at 1280x720 without a GPU: thirty long
// snakes gathered around the player beside the closing zone's edge, grass and stones, food all
// about, the minimap and the HUD. One frame of play, then its drawing.
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "config/game_config.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "playtest/game_session.hpp"
#include "royale/royale_spawn.hpp"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPlayerLength = 1500;
constexpr int kBotLength = 600;
constexpr float kGatherHalf = 4.0f;

bool play(playtest::GameSession& game, const std::string& command) {
    const auto answer = game.answer(command);
    return answer && answer->find("\"ok\":true") != std::string::npos;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void grow(engine::GameObject& root, int length) {
    engine::GameObject* head = root.find("head");
    auto* body = head ? head->getComponent<BodyManager>() : nullptr;
    if (body && body->bodyLen < length) body->add_body_len(&root, length - body->bodyLen);
}

void BM_BusyRoyaleFrame(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("brackenloop-royale-frame-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::Settings settings;
    settings.dataDir = dir;
    settings.seed = 7;
    settings.server = app::ServerMode::None;
    settings.adverts = app::AdvertMode::None;
    std::string error;
    auto game = playtest::GameSession::create(settings, &error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameConfig::bTestAIPlayer = true;
    engine::Runtime& rt = game->app().runtime();
    engine::Screen& screen = game->app().screen();
    // Into the first spread, when the zone's edge sweeps over the map.
    if (!play(*game, "wait 0.5") || !play(*game, "tap jumpPveRoyaleMode") || !play(*game, "wait 40")) {
        state.SkipWithError("the Royale match did not start");
        return;
    }
    engine::GameObject* player = FightManager::playerHeadAll->get();
    if (!player) {
        state.SkipWithError("no player's snake");
        return;
    }
    // The player stands at the zone's edge, with the field gathered round.
    const glm::vec2 c = RoyaleSpawn::vNowPoisonCenter;
    const glm::vec2 at = c + glm::vec2(RoyaleSpawn::fNowPoisonRadius.get() - 2, 0);
    player->transform().setPosition(at.x, at.y, 0);
    player->transform().snap();
    grow(*player, kPlayerLength);
    for (engine::GameObject* botHead : rt.findObjectsWithTag("enemy")) {
        engine::GameObject* root = botHead->parent();
        if (!root) continue;
        root->transform().setPosition(at.x + engine::Random::range(-kGatherHalf, kGatherHalf),
                                      at.y + engine::Random::range(-kGatherHalf, kGatherHalf), 0);
        root->transform().snap();
        grow(*root, kBotLength);
        if (auto* body = botHead->getComponent<BodyManager>()) {
            body->arrPath.clear();
            body->forceMove();
        }
    }
    play(*game, "wait 2");
    if (const char* shots = std::getenv("BRACKENLOOP_SHOTS"))
        play(*game, "shot " + std::string(shots) + "/royale_busy.png");

    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        game->driver().frame();
        screen.draw(rt);
        benchmark::DoNotOptimize(screen.pixel(640, 360));
    }
    // The software rasterizer fills on threads of its own, so the main thread's time leaves most
    // of the drawing out; the whole process's time per frame counts it, and it moves less than
    // wall time when other work shares the machine.
    state.counters["processCpuMs"] = benchmark::Counter((processCpuSeconds() - cpuBefore) * 1000.0 /
                                                        static_cast<double>(state.iterations()));
    state.counters["drawCalls"] = screen.renderer().drawCalls();
    state.counters["snakes"] = static_cast<double>(rt.findObjectsWithTag("enemy").size() + 1);
    state.counters["segments"] = static_cast<double>(rt.findObjectsWithTag("body").size());
    game.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_BusyRoyaleFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
