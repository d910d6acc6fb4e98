// What the skins cost to draw: the first frame that shows each of the thirteen (their pictures are
// rasterised then, as when a bot of a new skin appears), and a busy arena frame of snakes of every
// skin once they are on the atlas.
#include "engine/core/class_state.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "scenes/shell_services.hpp"
#include "shell/services/skin_config_data.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// `snakes` snakes of `segments` segments each, skins in catalogue order, on a 1280x720 view of
// 7 units top to bottom.
void buildSnakes(engine::Scene& s, int snakes, int segments) {
    skinConfigData& catalogue = *skinConfigData::instance->get();
    const auto& rows = skinConfigData::skinClientConfig().rows();
    for (int n = 0; n < snakes; ++n) {
        const std::string& key = rows[static_cast<std::size_t>(n) % rows.size()].first;
        const float x = -5.5f + 11.0f * static_cast<float>(n % 13) / 12,
                    y = 2.5f - 1.6f * static_cast<float>(n / 13);
        engine::GameObject& head = engine::instantiate(*catalogue.getUserPrefab(key)->find("headAll"));
        head.transform().setPosition({x, y, 0});
        auto list = *catalogue.getBodyPrefabList(key);
        for (int i = 1; i <= segments; ++i) {
            engine::GameObject& seg =
                engine::instantiate(*list[static_cast<std::size_t>(i - 1) % list.size()].get());
            const float t = 0.15f * static_cast<float>(i);
            seg.transform().setPosition({x + 0.3f * std::sin(t * 2.0f), y - t * 0.25f, 0});
            seg.transform().setLocalScale(glm::vec3(0.5f));
            seg.find("bodybg")->getComponent<engine::SpriteRenderer>()->sortingOrder = 10000 - i;
        }
    }
    engine::GameObject& cam = s.create("Main Camera");
    cam.addComponent<engine::Camera>().orthographicSize = 3.5f;
    cam.transform().setPosition({0, 0, -10});
}

struct Arena {
    engine::Runtime rt;
    std::unique_ptr<engine::Screen> screen;
    Arena(int snakes, int segments) {
        engine::ClassStateRegistry::resetAll();
        engine::ScreenOptions o;
        o.headless = true;
        o.accelerated = true;
        std::string error;
        screen = engine::Screen::create(o, &error);
        rt.registerScene("main", [](engine::Scene& s) { scenes::addShellServices(s); });
        rt.registerScene("fight", [=](engine::Scene& s) { buildSnakes(s, snakes, segments); });
        rt.loadSceneNow("main");
        rt.frame();
        rt.loadScene("fight");
        rt.frame();
    }
};

void BM_FirstFrameOfEverySkin(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto arena = std::make_unique<Arena>(13, 2);
        state.ResumeTiming();
        arena->screen->draw(arena->rt);
        benchmark::DoNotOptimize(arena->screen->pixel(640, 360));
        state.PauseTiming();
        arena.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrameOfEverySkin)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ArenaFrameOfSkins(benchmark::State& state) {
    Arena arena(26, static_cast<int>(state.range(0)));
    arena.screen->draw(arena.rt);
    for (auto _ : state) {
        arena.screen->draw(arena.rt);
        benchmark::DoNotOptimize(arena.screen->pixel(640, 360));
    }
    state.counters["sprites"] = static_cast<double>(arena.screen->worldItemsDrawn());
}
BENCHMARK(BM_ArenaFrameOfSkins)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
