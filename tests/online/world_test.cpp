// The online world in the real fight scene, fed the client's events by hand: which avatars get a
// snake, and what happens to it as its avatar changes and leaves.
#include "online_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "netclient/event.hpp"
#include "online/avatar.hpp"
#include "online/vocabulary.hpp"
#include "online/world.hpp"

#include <gtest/gtest.h>

namespace {

struct OnlineWorld : testing_support::OnlineGame {
    void SetUp() override {
        startGame(offline(61));
        FightManager::mode = GameConfig::pvpFreeMode;
        game->app().runtime().loadScene("fight");
        run("wait 0.3");
    }
    std::shared_ptr<Net::Avatar> avatar(std::int32_t id, const std::string& cls = "Avatar") {
        auto a = std::make_shared<Net::Avatar>(id);
        a->className = cls;
        a->setDefinedProperty("name", "Fern");
        a->setDefinedProperty("useSkin", "blue");
        a->setDefinedProperty("bodyLen", std::int32_t{40});
        a->setPosition({3, 2, 0});
        return a;
    }
    void fire(const char* event, std::vector<Net::Value> args) {
        Net::Event::fireOut(event, std::move(args));
        run("wait 0.1");
    }
    engine::GameObject* snakeNamed(const std::string& name) { return game->app().runtime().findObject(name); }
};

TEST_F(OnlineWorld, OnlyAvatarsInARoomGetASnake) {
    auto fern = avatar(1043);
    fire(vocab::out::onEnterWorld, {fern});
    EXPECT_FALSE(snakeNamed("Avatar_1043")) << "not in a room yet";

    fire(vocab::out::addSpaceGeometryMapping, {"spaces/gameMap/arena"});
    EXPECT_EQ(FightManager::mode.get(), GameConfig::pvpFreeMode);
    auto gate = avatar(77, "Gate");
    fire(vocab::out::onEnterWorld, {gate});
    EXPECT_FALSE(snakeNamed("Gate_77"));
    fire(vocab::out::onEnterWorld, {fern});
    fire(vocab::out::onEnterSpace, {fern});
    ASSERT_TRUE(snakeNamed("Avatar_1043"));
    EXPECT_EQ(run("objects OtherPlayer")["objects"].size(), 1u) << "entering twice makes one snake";
}

// After a lost connection the old room is gone: avatars that enter before the next room's map
// came are put into none.
TEST_F(OnlineWorld, ALostConnectionForgetsTheRoom) {
    fire(vocab::out::addSpaceGeometryMapping, {"spaces/gameMap/arena"});
    fire(vocab::out::onDisableConnect, {});
    auto fern = avatar(1043);
    fire(vocab::out::onEnterWorld, {fern});
    EXPECT_FALSE(snakeNamed("Avatar_1043")) << "put into a stale room";

    fire(vocab::out::addSpaceGeometryMapping, {"spaces/gameMap/arena"});
    fire(vocab::out::onEnterWorld, {fern});
    EXPECT_TRUE(snakeNamed("Avatar_1043")) << "the next room takes players again";
}

TEST_F(OnlineWorld, ALobbyMappingLeavesTheModeAlone) {
    FightManager::mode = GameConfig::classicMode;
    fire(vocab::out::addSpaceGeometryMapping, {"spaces/lobby"});
    EXPECT_EQ(FightManager::mode.get(), GameConfig::classicMode);
}

TEST_F(OnlineWorld, ASnakeFollowsItsAvatarAndDiesWhenItLeaves) {
    fire(vocab::out::addSpaceGeometryMapping, {"gameMap"});
    auto fern = avatar(1043);
    fire(vocab::out::onEnterWorld, {fern});
    ASSERT_TRUE(snakeNamed("Avatar_1043"));

    // Its name and length change; another player's kills are not the player's.
    FightManager::kill = 2;
    fire(vocab::out::set_name, {fern, "Reed"});
    fire(vocab::out::set_bodyLen, {fern, std::int32_t{90}});
    fire(vocab::out::set_iAllKill, {fern, std::int32_t{7}});
    EXPECT_EQ(FightManager::kill.get(), 2);
    EXPECT_EQ(fern->bodyLen(), 90);
    const auto other = run("objects OtherPlayer")["objects"];
    ASSERT_EQ(other.size(), 1u);

    // It moves towards where the server says it is.
    fern->setPosition({8, 2, 0});
    for (int i = 0; i < 10; ++i) fire(vocab::out::updatePosition, {fern});
    const auto moved = run("objects OtherPlayer")["objects"];
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_GT(moved[0]["position"][0].get<float>(), other[0]["position"][0].get<float>());

    fire(vocab::out::onLeaveWorld, {fern});
    run("wait 0.5");
    EXPECT_TRUE(run("objects OtherPlayer")["objects"].empty());
    // Leaving again, without a snake, changes nothing.
    fire(vocab::out::onLeaveWorld, {fern});
}

}  // namespace
