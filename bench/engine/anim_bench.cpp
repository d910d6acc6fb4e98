// What animators and tweens cost per frame with a screenful of them running.
#include "engine/anim/animator.hpp"
#include "engine/anim/clips.hpp"
#include "engine/anim/path.hpp"
#include "engine/anim/tween.hpp"
#include "engine/render/tintable.hpp"
#include "engine/scene/runtime.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

struct Paint : Behaviour<Paint>, Tintable {
    Color c{1};
    Color color() const override { return c; }
    void setColor(const Color& to) override { c = to; }
};

struct World {
    Runtime rt;
    World() {
        rt.registerScene("s", [](Scene&) {});
        rt.loadSceneNow("s");
    }
};

// Panels popping in and out without end, each with a label below it.
void BM_AnimatorsPlaying(benchmark::State& state) {
    World w;
    const auto def = AnimatorBuilder()
                         .state("Idle")
                         .state("show", popIn())
                         .state("hide", popOut())
                         .after("show", "hide")
                         .after("hide", "show")
                         .build();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = createObject("panel");
        o.addComponent<Paint>();
        createObject("label", &o).addComponent<Paint>();
        o.addComponent<Animator>(def).play("show");
    }
    for (auto _ : state) w.rt.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsPlaying)->Arg(100)->Arg(1000);

// Animators that rest in Idle, as most of a screen's do most of the time.
void BM_AnimatorsResting(benchmark::State& state) {
    World w;
    const auto def =
        AnimatorBuilder().state("Idle").state("show", popIn()).trigger("show", "Idle", "show").build();
    for (int i = 0; i < state.range(0); ++i) createObject("panel").addComponent<Animator>(def);
    for (auto _ : state) w.rt.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsResting)->Arg(1000);

// Planes flying laps of a rounded road, turned along it.
void BM_PlanesOnARoad(benchmark::State& state) {
    World w;
    std::vector<glm::vec3> pts;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) / 16 * 6.2831853f;
        pts.push_back({4 * std::cos(a), 2 * std::sin(a), 0});
    }
    auto& road = createObject("Road").addComponent<Path>(pts, true);
    road.smooth = true;
    std::vector<GameObject*> planes;
    for (int i = 0; i < state.range(0); ++i) planes.push_back(&createObject("plane"));
    for (auto _ : state) {
        for (GameObject* p : planes)
            if (!tween::isTweening(*p)) tween::moveAlong(*p, road, 3).face(Facing::Up);
        w.rt.frame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlanesOnARoad)->Arg(12)->Arg(500);

}  // namespace
