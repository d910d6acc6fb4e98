// Ten minutes of endless block play without drawing: how much faster than real time it runs, and
// whether the scene's objects stay bounded. A player steers for the cheapest lane and starts a new
// game whenever one ends, so the course never stops being laid.
#include "../headless_scene.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/blocks_manager.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/snake_movement.hpp"
#include "scenes/block_scene.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace {

// Drives the block scene with a scripted finger. Each benchmark iteration builds a freshly seeded
// game and calls second() 600 times, and second() runs 60 frames. Every frame first reads the
// controller's static state to decide what to press or where to move, writes that to Input, and
// only then steps the scene. Steering reads the blocks straight from the active scene through
// targetLane().
constexpr int kSeconds = 600;
constexpr int kFramesPerSecond = 60;
constexpr glm::vec2 kScreen = benchsupport::kPortraitScreen;

struct HeadlessBlockGame : benchsupport::HeadlessScene {
    // The finger's x in screen pixels. It carries over from frame to frame, because steering
    // nudges it rather than placing it anew.
    float pointerX = kScreen.x / 2;
    int games = 0;

    explicit HeadlessBlockGame(std::uint64_t seed)
        : HeadlessScene(seed, "blockScene", &scenes::buildBlockScene) {}

    GameController& gm() { return *GameController::_instance->get(); }
    // The lane whose next block is cheapest.
    float targetLane(const glm::vec3& head) {
        // Lanes lie two column steps apart, and k from -2 to 2 gives five of them centred on x =
        // 0.
        const float lane = 2 * BlocksManager::columnStep();
        float best = 1e9f, target = head.x;
        for (int k = -2; k <= 2; ++k) {
            const float x = lane * static_cast<float>(k);
            float nearest = 1e9f, life = 0;
            for (const char* tag : {block_tags::kBox, block_tags::kSimpleBox})
                for (engine::GameObject* o : rt->activeScene()->findWithTag(tag)) {
                    const glm::vec3 p = o->transform().position();
                    const auto* block = o->getComponent<AutoDestroy>();
                    if (!block || block->life <= 0 || std::abs(p.x - x) > lane / 2) continue;
                    // Keeps only the lowest block between just behind the head and 5 units ahead.
                    // Half a lane is added to its centre, so a block still beside the head counts.
                    if (p.y + lane / 2 < head.y - 0.2f || p.y - head.y > 5 || p.y >= nearest) continue;
                    nearest = p.y;
                    life = static_cast<float>(block->life);
                }
            // Life dominates and distance mostly settles near ties: a block of life 3 straight
            // ahead costs 3, while an empty lane 2 units away costs 0.2. On equal cost the lane
            // further left stays.
            const float cost = life + std::abs(x - head.x) * 0.1f;
            if (cost < best) {
                best = cost;
                target = x;
            }
        }
        return target;
    }
    void second() {
        using G = GameController;
        for (int f = 0; f < kFramesPerSecond; ++f) {
            if (G::gameState == G::GameState::MENU) {
                // The result is taken and the next game started at once.
                engine::Input::pointerUp({pointerX, 1000});
                gm().closeRewardDlg();
                gm().giveUpRewardButton();
                gm().clickEndlessModeBtn();
                // A game counts only if the click really started it. Otherwise the frame still
                // runs and the next one tries again.
                if (G::gameState == G::GameState::GAME) {
                    ++games;
                    pointerX = kScreen.x / 2;
                    engine::Input::pointerDown({pointerX, 1000});
                }
            } else if (G::bPause) {
                gm().clickGiveUpButton();
            } else if (SnakeMovement* snake = gm().SM.get(); snake && snake->head()) {
                const glm::vec3 head = snake->head()->transform().position();
                // The screen's 720 pixels span twice halfWidth(): were that 3, a unit would be 120
                // pixels and the 0.3 cap below 36 pixels a frame.
                const float pixelsPerUnit = kScreen.x / (2 * SnakeMovement::halfWidth());
                const float step = std::clamp(targetLane(head) - head.x, -0.3f, 0.3f) * pixelsPerUnit;
                pointerX = std::clamp(pointerX + step, 0.0f, kScreen.x);
                engine::Input::pointerMove({pointerX, 1000});
            }
            // Comes after the input, since frame() ends by closing Input's frame.
            frame();
        }
    }
};

void BM_BlockEndlessTenMinutes(benchmark::State& state) {
    double realSeconds = 0;
    int runs = 0, games = 0;
    double firstMinute = 0, lastMinute = 0, most = 0;
    for (auto _ : state) {
        // Seeds run 3, 4, 5, so runs differ but can be repeated. Loading the scene happens before
        // t0 and stays out of times_real_time.
        HeadlessBlockGame game(static_cast<std::uint64_t>(3 + runs));
        const auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < kSeconds; ++s) {
            game.second();
            const auto live = static_cast<double>(game.liveObjects());
            most = std::max(most, live);
            // Second 59 is the sixtieth, so this is the count after one full minute.
            if (s == 59) firstMinute += live;
            if (s == kSeconds - 1) lastMinute += live;
        }
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        games += game.games;
        ++runs;
    }
    // Simulated over measured seconds: 3 runs in 9 seconds give 1800 / 9 = 200. The other figures
    // are means over the runs, except objects_most, the highest of them all.
    state.counters["times_real_time"] = kSeconds * runs / realSeconds;
    state.counters["games_per_run"] = static_cast<double>(games) / runs;
    state.counters["objects_after_1_min"] = firstMinute / runs;
    state.counters["objects_after_10_min"] = lastMinute / runs;
    state.counters["objects_most"] = most;
}
BENCHMARK(BM_BlockEndlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
