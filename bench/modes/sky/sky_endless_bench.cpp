// The sky runner's two figures. Ten minutes of endless play without drawing: how much faster than
// real time it runs, and whether the scene's objects stay bounded while the course is laid and
// taken away. A player keeps to a lane free of holes and obstacles a row or two ahead and starts
// a new game whenever one ends. And one frame of play drawn at 720x1280 without a GPU.
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"
#include "playtest/game_session.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using G = SkyModeGameManager;
using T = SkyModeGenerator::ObjType;

constexpr int kSeconds = 600;
constexpr int kFramesPerSecond = 60;
constexpr glm::vec2 kScreen{720, 1280};
constexpr float kFingerY = 1000;

struct SkySession {
    fs::path dir;
    std::unique_ptr<playtest::GameSession> game;
    int games = 0;
    float pointerX = kScreen.x / 2;

    explicit SkySession(std::uint64_t seed) {
        dir = fs::temp_directory_path() / ("brackenloop-sky-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = seed;
        settings.server = app::ServerMode::None;
        settings.adverts = app::AdvertMode::None;
        std::string error;
        game = playtest::GameSession::create(settings, &error);
        if (game && (!play("tap jumpSkyMode") || !play("wait 1.5"))) game.reset();
    }
    ~SkySession() {
        game.reset();
        fs::remove_all(dir);
    }
    bool play(const char* command) {
        const auto answer = game->answer(command);
        return answer && answer->find("\"ok\":true") != std::string::npos;
    }
    G* gm() { return G::_instance->get(); }
    std::size_t liveObjects() { return engine::Runtime::current().activeScene()->objects().size(); }

    // The lane nearest the head with no hole and no obstacle in the next two rows.
    float targetLane(const glm::vec3& head) {
        std::array<bool, 5> open{true, true, true, true, true};
        const SkyModeGenerator* course = SkyModeGenerator::_instance->get();
        if (!course) return head.x;
        for (const auto& [type, list] : course->dictShowObj) {
            if (type != T::Empty && type != T::Obs) continue;
            for (const auto& r : list) {
                const engine::GameObject* o = r.get();
                if (!o || !o->activeSelf()) continue;
                const glm::vec3 p = o->transform().position();
                if (p.z < head.z + 0.2f || p.z > head.z + 2.5f) continue;
                for (int k = 0; k < 5; ++k)
                    if (std::abs(p.x - static_cast<float>(k - 2)) < (type == T::Obs ? 0.9f : 0.5f))
                        open[static_cast<std::size_t>(k)] = false;
            }
        }
        float best = head.x, distance = 1e9f;
        for (int k = 0; k < 5; ++k) {
            const float x = static_cast<float>(k - 2);
            if (open[static_cast<std::size_t>(k)] && std::abs(x - head.x) < distance) {
                distance = std::abs(x - head.x);
                best = x;
            }
        }
        return best;
    }

    void frame() {
        G* m = gm();
        if (!m) return;
        if (G::gameStatus == G::GameStatus::READY) {
            // The result is taken and the next game started at once.
            engine::Input::pointerUp({pointerX, kFingerY});
            m->closeRewardDlg();
            m->clickEndlessModeBtn();
            if (G::gameStatus == G::GameStatus::PLAYING) {
                ++games;
                pointerX = kScreen.x / 2;
                engine::Input::pointerDown({pointerX, kFingerY});
            }
        } else if (G::bPause) {
            m->clickGiveUpButton();
        } else if (const SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get();
                   snake && snake->head()) {
            const glm::vec3 head = snake->head()->transform().position();
            const float pending = snake->lastXmouse == SkyModeSnakeMove::kNoFinger
                                      ? 0
                                      : pointerX * snake->worldWidth / kScreen.x - snake->lastXmouse;
            const float step = std::clamp(targetLane(head) - head.x - pending, -0.25f, 0.25f);
            pointerX = std::clamp(pointerX + step * kScreen.x / snake->worldWidth, 0.0f, kScreen.x);
            engine::Input::pointerMove({pointerX, kFingerY});
        }
        game->driver().frame();
    }
};

void BM_SkyEndlessTenMinutes(benchmark::State& state) {
    double realSeconds = 0;
    int runs = 0, games = 0;
    double firstMinute = 0, fifthMinute = 0, lastMinute = 0, most = 0;
    for (auto _ : state) {
        SkySession sky(static_cast<std::uint64_t>(5 + runs));
        if (!sky.game) {
            state.SkipWithError("the sky scene did not start");
            return;
        }
        const auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < kSeconds; ++s) {
            for (int f = 0; f < kFramesPerSecond; ++f) sky.frame();
            const auto live = static_cast<double>(sky.liveObjects());
            most = std::max(most, live);
            if (s == 59) firstMinute += live;
            if (s == 299) fifthMinute += live;
            if (s == kSeconds - 1) lastMinute += live;
        }
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        games += sky.games;
        ++runs;
    }
    state.counters["times_real_time"] = kSeconds * runs / realSeconds;
    state.counters["games_per_run"] = static_cast<double>(games) / runs;
    state.counters["objects_after_1_min"] = firstMinute / runs;
    state.counters["objects_after_5_min"] = fifthMinute / runs;
    state.counters["objects_after_10_min"] = lastMinute / runs;
    state.counters["objects_most"] = most;
}
BENCHMARK(BM_SkyEndlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(2);

// A frame in the middle of a run: thirty rows of track ahead, the snake, the sky and the HUD.
void BM_SkyFrame(benchmark::State& state) {
    SkySession sky(9);
    if (!sky.game || !sky.play("tap clickEndlessModeBtn") || !sky.play("wait 1.5")) {
        state.SkipWithError("the sky game did not start");
        return;
    }
    // The snake stands where it is, so every frame shows the same busy track.
    G::bPause = true;
    engine::Runtime& rt = sky.game->app().runtime();
    engine::Screen& screen = sky.game->app().screen();
    if (const char* shots = std::getenv("BRACKENLOOP_SHOTS"))
        sky.play(("shot " + std::string(shots) + "/sky_frame.png").c_str());
    for (auto _ : state) {
        sky.game->driver().frame();
        screen.draw(rt);
        benchmark::DoNotOptimize(screen.pixel(360, 640));
    }
    state.counters["drawCalls"] = screen.renderer().drawCalls();
    state.counters["objects"] = static_cast<double>(sky.liveObjects());
}
BENCHMARK(BM_SkyFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
