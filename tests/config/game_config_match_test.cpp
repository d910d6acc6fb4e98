// The configuration component of the first scene, through the real game: it lives in the persistent
// scene, so it must wake although it is sent there while the menu is still being built; then it is
// the registered instance, the location grid stands before any Royale match, and no snake of a
// classic or a Royale match finds the configuration missing when it starts.
#include "../shell/services/log_lines.hpp"
#include "../tools/offline_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct GameConfigMatch : testing_support::OfflineGame {
    testing_support::LogLines log;

    void SetUp() override {
        app::Settings settings = offline(11);
        settings.adverts = app::AdvertMode::None;  // no relive offer: the first death ends the match
        startGame(settings);
    }
    bool waitForScene(const std::string& scene, float seconds) {
        for (float t = 0; t < seconds && run("state")["scene"] != scene; t += 0.05f) ok("wait 0.05");
        return run("state")["scene"] == scene;
    }
    long missingConfigLines() const {
        return std::count(log.lines.begin(), log.lines.end(), "singlton failed");
    }
    // Every snake of the match, the player's among them.
    static std::size_t snakes() {
        FightManager* fm = FightManager::_instance->get();
        return fm ? fm->allSortSnakeList.size() : 0;
    }
};

TEST_F(GameConfigMatch, TheConfigurationWakesInTheFirstSceneAndNoSnakeMissesIt) {
    ASSERT_EQ(run("state")["scene"], "main");
    GameConfig* config = GameConfig::_instance->get();
    ASSERT_TRUE(config) << "the configuration did not register itself";
    EXPECT_EQ(config->gameObject().name(), "GameConfig");
    EXPECT_EQ(&config->gameObject().scene(), &game->app().runtime().persistentScene());
    EXPECT_EQ(GameConfig::arrAllRoyaleLocId->size(), 81u);

    // A classic match: the player and its thirteen bots start without a word of the configuration.
    ASSERT_TRUE(ok("tap jumpClassicMode"));
    ASSERT_TRUE(waitForScene("fight", 3));
    ok("wait 1");
    EXPECT_GE(snakes(), static_cast<std::size_t>(GameConfig::classicEnemyNum + 1));
    EXPECT_EQ(missingConfigLines(), 0);

    // Lost at the edge, back to the menu: the same configuration, woken once, is still the one.
    ok("key Right down");
    const bool over = waitForScene("gameOver", 90);
    ok("key Right up");
    ASSERT_TRUE(over);
    ok("wait 0.3");
    if (has(run("state")["buttons"], "closeRewardButton")) ok("tap closeRewardButton");
    ok("wait 0.3");
    ASSERT_TRUE(ok("tap jumpBackMain"));
    ASSERT_TRUE(waitForScene("main", 3));
    EXPECT_EQ(GameConfig::_instance->get(), config);

    // A Royale match: its snakes start as quietly (a few bots may have fallen to the first fights).
    ASSERT_TRUE(ok("tap jumpPveRoyaleMode"));
    ASSERT_TRUE(waitForScene("fight", 3));
    ok("wait 1.2");
    EXPECT_GT(snakes(), static_cast<std::size_t>(GameConfig::pveRoyaleEnemyNum / 2));
    EXPECT_EQ(missingConfigLines(), 0);
    EXPECT_EQ(GameConfig::_instance->get(), config);
    EXPECT_EQ(GameConfig::arrAllRoyaleLocId->size(), 81u);
    EXPECT_TRUE(run("state")["errors"].empty()) << run("state")["errors"].dump();
}

}  // namespace
