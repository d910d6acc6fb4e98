// Ten minutes of endless colour play without drawing: how much faster than real time it runs, and
// whether the scene's objects stay bounded from game to game. A player steers clear of blocks of
// other colours and onto its own, and starts a new game whenever one ends.
#include "../headless_scene.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/color_snake.hpp"
#include "scenes/color_scene.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace {

using CM = ColorMainGameManager;

// Plays the colour scene with a scripted finger and counts objects both each second and at each
// game's start. Every frame of second() looks at the static game status: it starts a game, gives
// up a paused one, or moves the finger towards the x that target() picks, and then steps the
// scene. The benchmark repeats this for 600 simulated seconds a run and averages what the runs
// recorded.
constexpr int kSeconds = 600;
constexpr int kFramesPerSecond = 60;
constexpr glm::vec2 kScreen = benchsupport::kPortraitScreen;

struct HeadlessColorGame : benchsupport::HeadlessScene {
    float pointerX = kScreen.x / 2;
    int games = 0;
    // Overwritten at every start, so it ends as the count at the last one. Set against
    // objectsAtFirstStart, it shows whether objects pile up between games.
    double objectsAtStarts = 0;
    double objectsAtFirstStart = 0;

    explicit HeadlessColorGame(std::uint64_t seed)
        : HeadlessScene(seed, "colorScene", &scenes::buildColorScene) {}

    CM& gm() { return *CM::_instance->get(); }
    // The x clear of other colours a few units ahead, nearest to the head.
    float target(const color::Snake& snake, const glm::vec3& head) {
        const engine::Color mine = snake.headColour();
        float best = head.x, bestCost = 1e9f;
        ColorGenerator* course = ColorGenerator::_instance->get();
        // Tries 29 positions from -2.8 to 2.8. The bound is 2.81 because repeated float additions
        // of 0.2 may land slightly above 2.8 and lose the last one.
        for (float x = -2.8f; x <= 2.81f; x += 0.2f) {
            float cost = std::abs(x - head.x) * 0.3f;
            for (engine::GameObject* group : course->gameObject().children())
                for (auto* box : group->getComponentsInChildren<engine::BoxCollider2D>()) {
                    const glm::vec3 p = box->gameObject().transform().position();
                    const float dy = p.y - head.y;
                    // Only obstacles from 0.6 behind the head to 3 ahead matter.
                    if (dy < -0.6f || dy > 3 || box->gameObject().layer() != color::kObstacleLayer) continue;
                    // Half the box's diagonal covers it however it is turned, with 0.3 to spare: a
                    // 1 by 1 box blocks about 1.01 to either side.
                    if (std::abs(p.x - x) > glm::length(box->size()) / 2 + 0.3f) continue;
                    const auto* sprite = box->gameObject().getComponent<engine::SpriteRenderer>();
                    // Another colour costs 100 level with the head and 25 at 3 units ahead, far
                    // more than any sideways travel, which is at most about 1.7 from within the
                    // range. An own-coloured box earns 0.5, worth a detour of about 1.7 units. A
                    // box without a sprite counts as another colour.
                    cost += sprite && sprite->tint == mine ? -0.5f : 100 / (1 + std::max(0.0f, dy));
                }
            if (cost < bestCost) {
                bestCost = cost;
                best = x;
            }
        }
        return best;
    }
    void second() {
        for (int f = 0; f < kFramesPerSecond; ++f) {
            if (CM::gameStatus != CM::GameStatus::PLAYING) {
                // The result is taken, any offer put aside and the next game started at once.
                engine::Input::pointerUp({pointerX, 1000});
                // Whatever dialogs a finished game may have left are dismissed before the click
                // that starts the next.
                gm().closeRewardDlg();
                gm().clickGiveUpFreeSkinButton();
                gm().closeMenuVideoRewardDlg();
                gm().clickEndlessModeBtn();
                if (CM::gameStatus == CM::GameStatus::PLAYING) {
                    ++games;
                    // Counted right after the click, before the new game has run a frame.
                    const auto live = static_cast<double>(liveObjects());
                    if (games == 1) objectsAtFirstStart = live;
                    objectsAtStarts = live;
                    pointerX = kScreen.x / 2;
                    engine::Input::pointerDown({pointerX, 1000});
                }
            } else if (CM::bPause) {
                gm().clickGiveUpButton();
            } else if (color::Snake* snake = color::Snake::_instance->get(); snake && snake->head()) {
                const glm::vec3 head = snake->head()->transform().position();
                const float pixelsPerUnit = kScreen.x / CM::widthScreen;
                // Measured from targetLocalPosition, not from the head: with a target of 1.0 and
                // targetLocalPosition.x at 0.9 the step is 0.1, even if the head is still at 0.5.
                // Movement already asked for is not asked for twice.
                const float step =
                    std::clamp(target(*snake, head) - snake->targetLocalPosition.x, -0.3f, 0.3f);
                pointerX = std::clamp(pointerX + step * pixelsPerUnit, 0.0f, kScreen.x);
                engine::Input::pointerMove({pointerX, 1000});
            }
            frame();
        }
    }
};

void BM_ColorEndlessTenMinutes(benchmark::State& state) {
    double realSeconds = 0;
    int runs = 0, games = 0;
    double firstStart = 0, lastStart = 0, most = 0;
    for (auto _ : state) {
        HeadlessColorGame game(static_cast<std::uint64_t>(5 + runs));
        const auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < kSeconds; ++s) {
            game.second();
            // Sampled once a simulated second, so a shorter peak in between does not show.
            most = std::max(most, static_cast<double>(game.liveObjects()));
        }
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        games += game.games;
        firstStart += game.objectsAtFirstStart;
        lastStart += game.objectsAtStarts;
        ++runs;
    }
    state.counters["times_real_time"] = kSeconds * runs / realSeconds;
    state.counters["games_per_run"] = static_cast<double>(games) / runs;
    // Stays 0 for a run in which no game started.
    state.counters["objects_at_first_start"] = firstStart / runs;
    state.counters["objects_at_last_start"] = lastStart / runs;
    state.counters["objects_most"] = most;
}
BENCHMARK(BM_ColorEndlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
