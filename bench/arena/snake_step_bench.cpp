// A classic match of fourteen snakes of length 10000, each circling where it stands: what one
// physics step costs (heads, bodies following their paths, food and contacts), and that a step in
// which nothing is made allocates nothing.
#include "arena/food/food_spawn.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "config/game_config.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/runtime.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/shell_services.hpp"
#include "shell/services/skin_config_data.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
// Replaces the program's global new and delete to count allocations, then sets up a fight world
// with fourteen steered snakes and runs it until it has settled. The benchmark reads the counter
// before and after each step and keeps the largest difference; anything above zero turns the run
// into an error. Setup allocates too, so it has to be finished before the timed loop. The same
// step method serves for warming up and for the measure.
std::atomic<long> allocations{0};
}

// Counts every allocation of the benchmark program.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    // Relaxed order is enough, because the number alone matters and no other data is handed over
    // through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Both forms of delete must end in free, since the memory came from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kSnakes = 14;
constexpr int kLength = 10000;

struct LongSnakeMatch {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld> physics;
    // References rather than plain pointers, because a snake can be gone during the match; step
    // skips those that are empty.
    std::vector<engine::Ref<InputMgr>> inputs;

    LongSnakeMatch() {
        engine::Log::setEcho(false);
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(3);
        FightManager::mode = GameConfig::classicMode;
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>(*rt);
        rt->registerScene("fight", [](engine::Scene& s) {
            scenes::addShellServices(s);
            scenes::buildFightWorld(s);
        });
        rt->loadSceneNow("fight");
        rt->frame();  // the spawner takes its place at its start
        FoodSpawn& food = *FoodSpawn::_instance->get();
        // The spawner's scheduled calls are cancelled, and its turns of starting food are run here
        // at once.
        food.cancelInvoke();
        for (int i = 0; i < FoodSpawn::iDelayInitTurn; ++i) food.generate_init_food();

        engine::GameObject* skin = skinConfigData::instance->get()->getUserPrefab("red");
        for (int i = 0; i < kSnakes; ++i) {
            // A grid four wide with 5 units between snakes. The last one, i = 13, has column 1 and
            // row 3, so it stands at (-2.5, 7.5).
            const glm::vec3 at(-7.5f + 5.0f * static_cast<float>(i % 4),
                               -7.5f + 5.0f * static_cast<float>(i / 4), 0);
            auto& root = engine::instantiate(*skin->find("headAll"), at, glm::quat(1, 0, 0, 0));
            auto* headObject = root.find("head");
            headObject->setTag(i == 0 ? "Player" : "enemy");
            auto* body = headObject->getComponent<BodyManager>();
            body->setBodyPrefabList("red");
            headObject->addComponent<EventMgr>();
            inputs.emplace_back(headObject->addComponent<InputMgr>());
            body->add_body_len(&root, kLength);
        }
        // Long enough for the scale to settle and the paths to reach the tails.
        for (int i = 0; i < 60 * 30; ++i) step();
    }
    ~LongSnakeMatch() {
        // The physics world was built on the runtime, so it goes first; the class-wide state is
        // reset once both are gone.
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }

    // Every snake wants to go left of where it heads, so it circles at its turn limit.
    void step() {
        for (const engine::Ref<InputMgr>& ref : inputs) {
            InputMgr* in = ref.get();
            if (!in) continue;
            const glm::vec3 up = in->transform().up();
            // A quarter turn to the left: heading up (0, 1) gives (-1, 0). It is worked out anew
            // at each step because the heading has turned since.
            in->setDirection({-up.y, up.x});
        }
        for (int f = 0; f < 3; ++f) rt->frame();
    }
};

void BM_ClassicStepWithFourteenLongSnakes(benchmark::State& state) {
    LongSnakeMatch match;
    long worst = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        match.step();
        // The worst step is kept instead of an average, which would hide a single allocating step
        // among many.
        worst = std::max(worst, allocations.load(std::memory_order_relaxed) - before);
    }
    state.counters["allocations_per_step_max"] = static_cast<double>(worst);
    // Counts the snakes still alive at the end; fewer than 14 means the steps carried a lighter
    // load.
    state.counters["snakes"] = static_cast<double>(std::count_if(
        match.inputs.begin(), match.inputs.end(), [](const engine::Ref<InputMgr>& r) { return bool(r); }));
    state.counters["segments"] =
        static_cast<double>(engine::Runtime::current().findObjectsWithTag("body").size());
    if (worst != 0) state.SkipWithError("a step in which nothing was made allocated");
}
BENCHMARK(BM_ClassicStepWithFourteenLongSnakes)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
