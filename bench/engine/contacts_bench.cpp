// The contact pass on an arena: 30 snakes winding through a 34 x 34 field, each with five
// listening triggers at its head (from a segment's reach up to a bot's far sensor) and N segments
// behind, among 500 food items. One iteration moves every snake half a segment along its path
// and runs one contact pass.

#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/runtime.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr int kSnakes = 30;
constexpr int kFood = 500;
constexpr float kField = 17;  // half the side
constexpr float kStep = 0.075f;
constexpr float kSpacing = 0.15f;
constexpr float kSenseRadii[] = {0.15f, 0.5f, 0.65f, 1.5f, 3.0f};

struct EnterCounter : Behaviour<EnterCounter> {
    long* count = nullptr;
    void onTriggerEnter(Collider&) override { ++*count; }
};

// A closed winding curve through the field, cut into points kStep apart.
std::vector<glm::vec3> windingPath(Rng& rng) {
    const float a = static_cast<float>(rng.range(1, 5));
    const float b = static_cast<float>(rng.range(1, 5)) + 0.5f;
    const float phase = rng.range(0.0f, 6.28f);
    const float wobble = rng.range(0.5f, 2.5f);
    auto at = [&](float t) {
        const float r = kField - 3.0f;
        return glm::vec3(r * std::sin(a * t + phase) + wobble * std::sin(7 * t),
                         r * std::sin(b * t) + wobble * std::cos(5 * t), 0);
    };
    // Twice around (the half step in b closes the curve after 4 pi), sampled finely, then
    // walked to even spacing.
    std::vector<glm::vec3> out{at(0)};
    const int fine = 200000;
    float carried = 0;
    glm::vec3 last = out.back();
    for (int i = 1; i <= fine; ++i) {
        const glm::vec3 p = at(4 * 3.14159265f * static_cast<float>(i) / fine);
        carried += glm::length(p - last);
        last = p;
        if (carried >= kStep) {
            out.push_back(p);
            carried = 0;
        }
    }
    return out;
}

struct Snake {
    std::vector<glm::vec3> path;
    std::size_t at = 0;
    std::vector<GameObject*> sensors, segments;
};

void Contacts(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    Runtime rt;
    rt.registerScene("arena", [](Scene&) {});
    rt.loadSceneNow("arena");
    PhysicsWorld world(rt);
    Rng rng(20240501);
    long enters = 0;

    std::vector<Snake> snakes(kSnakes);
    const std::size_t behind = static_cast<std::size_t>(kSpacing / kStep + 0.5f);
    for (Snake& s : snakes) {
        s.path = windingPath(rng);
        s.at = static_cast<std::size_t>(rng.range(0, static_cast<int>(s.path.size())));
        for (float r : kSenseRadii) {
            GameObject& o = createObject("sensor");
            o.addComponent<SphereCollider>(r, true);
            o.addComponent<EnterCounter>().count = &enters;
            s.sensors.push_back(&o);
        }
        for (int i = 0; i < segments; ++i) {
            GameObject& o = createObject("segment");
            o.addComponent<SphereCollider>(0.12f);
            s.segments.push_back(&o);
        }
    }
    for (int i = 0; i < kFood; ++i) {
        GameObject& o = createObject("food");
        o.transform().setPosition(rng.range(-kField, kField), rng.range(-kField, kField), 0);
        o.addComponent<SphereCollider>(0.12f, true);
    }

    auto move = [&] {
        for (Snake& s : snakes) {
            const std::size_t n = s.path.size();
            s.at = (s.at + 1) % n;
            for (GameObject* o : s.sensors) o->transform().setPosition(s.path[s.at]);
            for (std::size_t i = 0; i < s.segments.size(); ++i)
                s.segments[i]->transform().setPosition(s.path[(s.at + n * 8 - behind * (i + 1)) % n]);
        }
        world.step();
    };
    for (int i = 0; i < 4; ++i) move();  // past the first contacts, which all begin at once
    enters = 0;
    for (auto _ : state) move();
    state.counters["enters/step"] = benchmark::Counter(static_cast<double>(enters) / state.iterations());
}

}  // namespace

BENCHMARK(Contacts)->Arg(15)->Arg(120)->Arg(500)->Unit(benchmark::kMillisecond);
