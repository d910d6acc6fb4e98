// A "fight" scene in Royale with its real world (the round map, the director, food and the snake
// creator) and a bare match manager, so that the director lays the map out, the player is born on
// grass and the zone runs on real snakes. Bots are placed by the tests themselves.
#pragma once

#include "../arena/snake_world.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "engine/ui/label.hpp"
#include "royale/royale_spawn.hpp"

#include <algorithm>

namespace royale_test {

struct RoyaleWorld : ::testing::Test {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld> physics;
    testing_support::LogLines log;

    RoyaleWorld() {
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(5);
        FightManager::mode = GameConfig::pveRoyaleMode;
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>(*rt);
        rt->registerScene("fight", [](engine::Scene& s) {
            // The first scene's configuration, which lays the location grid the map stands on.
            s.create("GameConfig").addComponent<GameConfig>();
            scenes::addShellServices(s);
            FightManager& fm = s.create("FightManager").addComponent<FightManager>();
            fm.simpleTextLabel =
                engine::Ref<engine::Label>(s.create("textLine").addComponent<engine::Label>());
            scenes::buildFightWorld(s);
        });
        rt->registerScene("gameOver", [](engine::Scene&) {});
        rt->loadSceneNow("fight");
        rt->frame();
        // The player stays on its birth grass, where no edge or zone can reach it unasked.
        FightManager::bPlayerStopMoveFlag = true;
    }
    ~RoyaleWorld() override {
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }

    RoyaleSpawn& director() { return *RoyaleSpawn::_instance->get(); }
    FightManager& match() { return *FightManager::_instance->get(); }
    engine::GameObject* player() { return FightManager::playerHeadAll->get(); }

    // A bot of the red skin standing still at a place, listed with the match as the spawner lists it.
    arena_test::Snake bot(glm::vec2 at, int length) {
        engine::GameObject* skin = skinConfigData::instance->get()->getUserPrefab("red");
        arena_test::Snake s;
        s.root = &engine::instantiate(*skin->find("headAll"), {at, 0}, glm::quat(1, 0, 0, 0));
        s.headObject = s.root->find("head");
        s.headObject->setTag("enemy");
        s.controller = s.headObject->getComponent<head>();
        s.body = s.headObject->getComponent<BodyManager>();
        s.ref = s.controller;
        s.body->setBodyPrefabList("red");
        s.rules = &s.headObject->addComponent<EventMgr>();
        s.input = &s.headObject->addComponent<InputMgr>();
        s.body->add_body_len(s.root, length);
        match().addSnake(*s.root);
        // It stays where it is put: a snake whose own steering has ended moves no more.
        s.controller->iGameOver = true;
        return s;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->frame();
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // The newest line of the HUD's text line.
    std::string newestMessage() {
        const std::string& t = match().simpleTextLabel->text();
        const std::size_t br = t.rfind('\n');
        return br == std::string::npos ? t : t.substr(br + 1);
    }
    static bool contains(const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

}  // namespace royale_test
