// Drawing figures: a crowded arena's worth of turned sprites, and labels with and without the cache.
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/scene/runtime.hpp"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <string>

using namespace engine;

namespace {

std::unique_ptr<Screen> headlessScreen(bool accelerated = false) {
    ScreenOptions options;
    options.headless = true;
    options.accelerated = accelerated;
    std::string error;
    auto screen = Screen::create(options, &error);
    if (!screen) Log::error(error);
    return screen;
}

// 500 segments turned every which way over a 1280x720 view; range(0) is their size in pixels,
// range(1) 1 to draw through the offscreen driver's GL instead of the software surface.
void Sprites500(benchmark::State& state) {
    Runtime rt;
    rt.registerScene("bench", [&](Scene& s) {
        auto& cam = s.create("camera");
        cam.transform().setPosition(0, 0, -10);
        cam.addComponent<Camera>().orthographicSize = 5;  // 72 pixels a unit
        Rng g(5);
        const float size = static_cast<float>(state.range(0)) / 72.0f;
        for (int i = 0; i < 500; ++i) {
            auto& o = s.create("segment");
            o.transform().setPosition(g.range(-8.5f, 8.5f), g.range(-4.8f, 4.8f), 0);
            o.transform().setRotation(glm::angleAxis(g.range(0.0f, 6.28f), glm::vec3(0, 0, 1)));
            o.addComponent<SpriteRenderer>("snake/segment_red", glm::vec2(size)).sortingOrder = 10000 - i;
        }
    });
    rt.loadSceneNow("bench");
    auto screen = headlessScreen(state.range(1) != 0);
    if (!screen) {
        state.SkipWithError("no screen");
        return;
    }
    rt.frame();
    screen->draw(rt);  // rasterizes the sprite once
    for (auto _ : state) {
        screen->draw(rt);
        benchmark::DoNotOptimize(screen->pixel(640, 360));  // waits for the frame to be done
    }
    state.counters["drawCalls"] = screen->renderer().drawCalls();
}
BENCHMARK(Sprites500)
    ->Name("Draw/Sprites500")
    ->ArgsProduct({{32, 48, 64}, {0, 1}})
    ->ArgNames({"px", "gl"})
    ->Unit(benchmark::kMillisecond);

void LabelUncached(benchmark::State& state) {
    TextCache text(nullptr);
    TextStyle style;
    style.size = 32;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(text.measure("Score " + std::to_string(n++) + " 分数 مرحبا", style, 0));
}
BENCHMARK(LabelUncached)->Name("Text/LayoutUncached")->Unit(benchmark::kMicrosecond);

// A screenful of 100 labels that stay the same from frame to frame.
void Labels100(benchmark::State& state) {
    Runtime rt;
    auto screen = headlessScreen();
    if (!screen) {
        state.SkipWithError("no screen");
        return;
    }
    screen->setOverlay([](Painter& p) {
        TextStyle style;
        style.size = 24;
        for (int i = 0; i < 100; ++i)
            p.text("Player " + std::to_string(i),
                   {static_cast<float>(i % 10) * 128, static_cast<float>(i / 10) * 72, 128, 72}, style);
    });
    screen->draw(rt);
    for (auto _ : state) {
        screen->draw(rt);
        benchmark::DoNotOptimize(screen->pixel(640, 360));
    }
}
BENCHMARK(Labels100)->Name("Draw/Labels100Cached")->Unit(benchmark::kMillisecond);

}  // namespace
