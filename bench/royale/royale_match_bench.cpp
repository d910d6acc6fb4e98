// Whole Royale matches without drawing: the player and 29 bots, the zone closing in four turns,
// until one snake is left. How much faster than real time a match runs, and how long it lasts.
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/runtime.hpp"
#include "royale/royale_spawn.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/shell_services.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kFramesPerSecond = 60;
// Far past the last circle; a match still going then counts as stuck.
constexpr int kMostSeconds = 900;

struct HeadlessRoyaleMatch {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld> physics;
    int mostAlive = 0;

    explicit HeadlessRoyaleMatch(std::uint64_t seed) {
        engine::Log::setEcho(false);
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(seed);
        FightManager::mode = GameConfig::pveRoyaleMode;
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>(*rt);
        // The player is steered by a bot brain and outlasts every bot, so the match runs its course.
        GameConfig::bTestAIPlayer = true;
        rt->registerScene("fight", [](engine::Scene& s) {
            scenes::addShellServices(s);
            scenes::buildFightScene(s);
        });
        rt->registerScene("gameOver", [](engine::Scene&) {});
        rt->loadSceneNow("fight");
    }
    ~HeadlessRoyaleMatch() {
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }
    bool over() const { return rt->activeScene()->name() != "fight"; }
    // Plays to the end; the match's length in seconds of game time.
    int play() {
        int s = 0;
        for (; s < kMostSeconds && !over(); ++s) {
            for (int f = 0; f < kFramesPerSecond; ++f) rt->frame();
            if (const FightManager* fm = FightManager::_instance->get())
                mostAlive = std::max(mostAlive, static_cast<int>(fm->allSortSnakeList.size()));
        }
        return s;
    }
};

void BM_RoyaleWholeMatch(benchmark::State& state) {
    double realSeconds = 0, gameSeconds = 0;
    int runs = 0, field = 0, stuck = 0;
    for (auto _ : state) {
        HeadlessRoyaleMatch match(static_cast<std::uint64_t>(3 + runs));
        const auto t0 = std::chrono::steady_clock::now();
        const int s = match.play();
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        gameSeconds += s;
        field = std::max(field, match.mostAlive);
        if (!match.over()) ++stuck;
        ++runs;
    }
    state.counters["times_real_time"] = gameSeconds / realSeconds;
    state.counters["match_seconds"] = gameSeconds / runs;
    state.counters["most_snakes"] = field;
    state.counters["stuck_matches"] = stuck;
}
BENCHMARK(BM_RoyaleWholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
