// A test runtime with the world of the "fight" scene and the skin catalogue, and snakes made
// directly from the skin templates, as the snake creator and the bot spawner make them.
#pragma once

#include "../shell/services/log_lines.hpp"

#include "arena/food/food_spawn.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "config/game_config.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/runtime.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/shell_services.hpp"
#include "shell/services/skin_config_data.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace arena_test {

struct Snake {
    engine::GameObject* root = nullptr;
    engine::GameObject* headObject = nullptr;
    head* controller = nullptr;
    BodyManager* body = nullptr;
    InputMgr* input = nullptr;
    EventMgr* rules = nullptr;
    engine::Ref<head> ref;
    // Dead and scattered: its root is gone, or about to go at the end of the frame.
    bool dead() const { return !ref || ref->isDie; }
    glm::vec2 position() const { return glm::vec2(root->transform().position()); }
};

struct SnakeWorld : ::testing::Test {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld> physics;
    testing_support::LogLines log;

    explicit SnakeWorld(int mode = GameConfig::classicMode) {
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(11);
        FightManager::mode = mode;
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>(*rt);
        rt->registerScene("fight", [](engine::Scene& s) {
            scenes::addShellServices(s);
            scenes::buildFightWorld(s);
        });
        rt->loadSceneNow("fight");
        rt->frame();
    }
    ~SnakeWorld() override {
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }

    // A snake of the red skin, facing up. Bots are retagged as the spawner does.
    Snake make(const std::string& tag, glm::vec2 at, int length = GameConfig::playerPveInitBodyLen) {
        engine::GameObject* skin = skinConfigData::instance->get()->getUserPrefab("red");
        Snake s;
        s.root = &engine::instantiate(*skin->find("headAll"), {at, 0}, glm::quat(1, 0, 0, 0));
        s.headObject = s.root->find("head");
        s.headObject->setTag(tag);
        s.controller = s.headObject->getComponent<head>();
        s.body = s.headObject->getComponent<BodyManager>();
        s.ref = s.controller;
        s.body->setBodyPrefabList("red");
        s.rules = &s.headObject->addComponent<EventMgr>();
        s.input = &s.headObject->addComponent<InputMgr>();
        s.input->setDirection({0, 1});
        s.body->add_body_len(s.root, length);
        return s;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->frame();
    }
    // Physics steps of 0.05 s: three frames each.
    void steps(int n) { frames(3 * n); }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // No fruit waves: food only where a test puts it.
    void noFruit() { spawn().cancelInvoke(); }
    FoodSpawn& spawn() { return *FoodSpawn::_instance->get(); }
    static int segments(const Snake& s) { return static_cast<int>(s.body->bodyList.size()) - 1; }
};

}  // namespace arena_test
