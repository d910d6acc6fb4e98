// A portrait game's scene run without a window or a session, one frame at a time, as fast as the
// machine goes: what the block and colour games' endless benchmarks stand on.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world_2d.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/shell_services.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace benchsupport {

inline constexpr glm::vec2 kPortraitScreen{720, 1280};

struct HeadlessScene {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld2D> physics;

    HeadlessScene(std::uint64_t seed, const std::string& name, void (*build)(engine::Scene&)) {
        engine::Log::setEcho(false);
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(seed);
        engine::Input::reset();
        engine::Input::setScreenSize(kPortraitScreen);
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld2D>(*rt);
        rt->registerScene(name, [build](engine::Scene& s) {
            scenes::addShellServices(s);
            build(s);
        });
        rt->loadSceneNow(name);
        frame();
    }
    ~HeadlessScene() {
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }
    HeadlessScene(const HeadlessScene&) = delete;

    std::size_t liveObjects() { return rt->activeScene()->objects().size(); }
    void frame() {
        rt->frame();
        engine::Input::endFrame();
    }
};

}  // namespace benchsupport
