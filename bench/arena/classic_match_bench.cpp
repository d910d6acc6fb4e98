// Ten minutes of a classic match without drawing: how much faster than real time it runs, and how
// the bots die, on the wall or on another snake.
#include "arena/match/fight_manager.hpp"
#include "arena/tags.hpp"
#include "bots/enemy_spawn.hpp"
#include "config/game_config.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/runtime.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/shell_services.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace {

struct DeathCount {
    int wall = 0, snake = 0;
};
DeathCount deaths;

// A head that dies touching a rock is gone before any other component of its object hears of the
// contact, so the wall is told by where the head died: within half a unit of the map's edge.
constexpr float kWallBand = 0.5f;

class DeathWitness : public engine::Behaviour<DeathWitness> {
public:
    void onDestroy() override {
        const glm::vec3 p = transform().position();
        const bool atWall = std::max(std::abs(p.x), std::abs(p.y)) > GameConfig::maxX - kWallBand;
        ++(atWall ? deaths.wall : deaths.snake);
    }
};

constexpr double kMatchSeconds = 600;
constexpr int kFramesPerSecond = 60;

struct HeadlessClassicMatch {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld> physics;

    explicit HeadlessClassicMatch(std::uint64_t seed) {
        engine::Log::setEcho(false);
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(seed);
        FightManager::mode = GameConfig::classicMode;
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>(*rt);
        // The player is steered by a bot brain, as a player who never stops, so the match runs on.
        GameConfig::bTestAIPlayer = true;
        rt->registerScene("fight", [](engine::Scene& s) {
            scenes::addShellServices(s);
            scenes::buildFightScene(s);
        });
        rt->loadSceneNow("fight");
    }
    ~HeadlessClassicMatch() {
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }

    void witnessNewBots() {
        for (engine::GameObject* h : rt->findObjectsWithTag(tags::enemy))
            if (!h->getComponent<DeathWitness>()) h->addComponent<DeathWitness>();
    }
    void second() {
        for (int f = 0; f < kFramesPerSecond; ++f) rt->frame();
        FightManager* fm = FightManager::_instance->get();
        EnemySpawn* spawn = EnemySpawn::_instance->get();
        // The first set, if nothing asked for it yet; the spawner tops up from then on.
        if (fm && spawn && fm->allSortSnakeList.empty())
            spawn->generate_comm_init_enemy(GameConfig::classicEnemyNum, false);
        witnessNewBots();
    }
};

void BM_ClassicMatchTenMinutes(benchmark::State& state) {
    double realSeconds = 0;
    int runs = 0;
    DeathCount total;
    for (auto _ : state) {
        deaths = {};
        HeadlessClassicMatch match(static_cast<std::uint64_t>(5 + runs));
        const auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < static_cast<int>(kMatchSeconds); ++s) match.second();
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++runs;
        total.wall += deaths.wall;
        total.snake += deaths.snake;
    }
    const int all = total.wall + total.snake;
    state.counters["times_real_time"] = kMatchSeconds * runs / realSeconds;
    state.counters["bot_deaths_per_match"] = static_cast<double>(all) / runs;
    state.counters["wall_deaths_per_match"] = static_cast<double>(total.wall) / runs;
    state.counters["wall_share"] = all ? static_cast<double>(total.wall) / all : 0.0;
}
BENCHMARK(BM_ClassicMatchTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
