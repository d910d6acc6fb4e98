// A busy frame of a classic match, as the game draws it at 1280x720 without a GPU: the player and
// all thirteen bots grown long and gathered around the player, food all about, the HUD with its table and
// text line. One frame of play, then its drawing, and the draw calls that drawing took.
#include "arena/creation/create_head_mgr.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "config/game_config.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "playtest/game_session.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lengths that give every snake well over a hundred segments on screen.
constexpr int kPlayerLength = 3000;
constexpr int kBotLength = 1500;
// How far around the player the bots are gathered.
constexpr float kGatherHalf = 4.0f;

bool play(playtest::GameSession& game, const char* command) {
    const auto answer = game.answer(command);
    return answer && answer->find("\"ok\":true") != std::string::npos;
}

engine::GameObject* playerSnake() {
    if (engine::GameObject* player = FightManager::playerHeadAll.get().get()) return player;
    // The scene manager makes the player's snake once the match starts; should it not, the snake
    // creator is asked directly, as the scene manager would.
    auto* creator = engine::Runtime::current().findComponent<CreateHeadMgr>();
    return creator ? creator->pveCreateHead(false) : nullptr;
}

void grow(engine::GameObject& root, int length) {
    engine::GameObject* head = root.find("head");
    auto* body = head ? head->getComponent<BodyManager>() : nullptr;
    if (body && body->bodyLen < length) body->add_body_len(&root, length - body->bodyLen);
}

void BM_BusyFightFrame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("brackenloop-frame-" + std::to_string(::getpid()));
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
    // The player is steered by a bot brain and cannot die, so the match goes on however long the
    // measure takes.
    GameConfig::bTestAIPlayer = true;
    engine::Runtime& rt = game->app().runtime();
    engine::Screen& screen = game->app().screen();
    if (!play(*game, "wait 0.5") || !play(*game, "tap jumpClassicMode") || !play(*game, "wait 4")) {
        state.SkipWithError("the classic match did not start");
        return;
    }
    engine::GameObject* player = playerSnake();
    if (!player) {
        state.SkipWithError("no player's snake");
        return;
    }
    for (int i = 0; i < 30 && rt.findObjectsWithTag("enemy").size() < GameConfig::classicEnemyNum; ++i)
        play(*game, "wait 1");
    grow(*player, kPlayerLength);
    const glm::vec2 at(player->transform().position());
    for (engine::GameObject* botHead : rt.findObjectsWithTag("enemy")) {
        engine::GameObject* root = botHead->parent();
        if (!root) continue;
        const float x = std::clamp(at.x + engine::Random::range(-kGatherHalf, kGatherHalf), -9.0f, 9.0f);
        const float y = std::clamp(at.y + engine::Random::range(-kGatherHalf, kGatherHalf), -9.0f, 9.0f);
        root->transform().setPosition(x, y, 0);
        root->transform().snap();
        grow(*root, kBotLength);
        if (auto* body = botHead->getComponent<BodyManager>()) {
            body->arrPath.clear();
            body->forceMove();
        }
    }
    // Long enough for the bodies to uncoil behind their heads and for the camera's zoom to follow.
    play(*game, "wait 5");
    if (const char* shots = std::getenv("BRACKENLOOP_SHOTS"))
        play(*game, ("shot " + std::string(shots) + "/fight_busy.png").c_str());

    for (auto _ : state) {
        game->driver().frame();
        screen.draw(rt);
        benchmark::DoNotOptimize(screen.pixel(640, 360));  // waits for the frame to be done
    }
    state.counters["drawCalls"] = screen.renderer().drawCalls();
    state.counters["snakes"] = static_cast<double>(rt.findObjectsWithTag("enemy").size() + 1);
    state.counters["segments"] = static_cast<double>(rt.findObjectsWithTag("body").size());
    game.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_BusyFightFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
