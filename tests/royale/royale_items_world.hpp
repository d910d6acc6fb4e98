// A Royale "fight" world for the item tests: the arena's world, a match manager, the item
// templates and sensors, and snakes made straight from the red skin and ranked by the match, as
// the creator and the spawner make them. No bots come, and the director is there but stands still.
#pragma once

#include "../arena/snake_world.hpp"

#include "arena/snake/head.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/label.hpp"
#include "royale/items/bag.hpp"
#include "royale/royale_spawn.hpp"
#include "scenes/royale_items.hpp"
#include "scenes/royale_world.hpp"

#include <string>

namespace royale_test {

using arena_test::Snake;
using engine::GameObject;

struct RoyaleItemsWorld : ::testing::Test {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::PhysicsWorld> physics;
    testing_support::LogLines log;
    FightManager* fm = nullptr;
    RoyaleSpawn* director = nullptr;

    RoyaleItemsWorld() {
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(11);
        FightManager::mode = GameConfig::pveRoyaleMode;
        rt = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>(*rt);
        rt->registerScene("fight", [](engine::Scene& s) {
            scenes::addShellServices(s);
            scenes::buildFightWorld(s);
            s.create("FightManager").addComponent<FightManager>();
            scenes::buildRoyaleItems(s);
        });
        rt->loadSceneNow("fight");
        // The director stands still: its item share is called by the tests themselves.
        GameObject* d = scenes::builtObject(*rt->activeScene(), scenes::kRoyaleSpawnName);
        director = d->getComponent<RoyaleSpawn>();
        d->setActive(false);
        // Nor is the player's own snake made: each test makes the snakes it needs.
        rt->activeScene()->find("CreateHeadMgr")->setActive(false);
        rt->frame();
        fm = FightManager::_instance->get();
        FoodSpawn::_instance->get()->cancelInvoke();
        // The HUD's text line, to read what the player is told.
        fm->simpleTextLabel =
            engine::Ref<engine::Label>(engine::createObject("line").addComponent<engine::Label>());
    }
    ~RoyaleItemsWorld() override {
        physics.reset();
        rt.reset();
        engine::ClassStateRegistry::resetAll();
    }

    // A snake of the red skin facing up, ranked by the match, with a bag on its head.
    Snake make(const std::string& tag, glm::vec2 at, int length = GameConfig::defaultBodyLen) {
        GameObject* skin = skinConfigData::instance->get()->getUserPrefab("red");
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
        s.headObject->addComponent<Bag>();
        s.input->setDirection({0, 1});
        s.body->add_body_len(s.root, length);
        if (tag == "Player") FightManager::playerHeadAll = engine::Ref<GameObject>(s.root);
        fm->addSnake(*s.root);
        return s;
    }
    static Bag& bag(const Snake& s) { return *s.headObject->getComponent<Bag>(); }

    GameObject& item(const char* templateName, glm::vec2 at = {50, 50}) {
        GameObject* templ = rt->activeScene()->findTemplate(templateName);
        return engine::instantiate(*templ, {at, 0}, glm::quat(1, 0, 0, 0));
    }
    // An item in the snake's bag, first in line when the bag was empty.
    GameObject& carried(const Snake& s, const char* templateName) {
        GameObject& o = item(templateName);
        bag(s).addItem(&o);
        return o;
    }

    std::string textLine() const { return fm->simpleTextLabel->text(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->frame();
    }
    void steps(int n) { frames(3 * n); }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Runs until the condition holds, at most `limit` seconds; says whether it did.
    template <class F>
    bool until(F&& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) rt->frame();
        return done();
    }
    static glm::vec2 at(const GameObject& o) { return glm::vec2(o.transform().position()); }
};

}  // namespace royale_test
