// The game from its first scene, through the real driver, real scenes and real input.
#include "../tools/offline_game.hpp"

#include "config/game_save_data.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct MainRoad : testing_support::OfflineGame {
    void SetUp() override { startGame(offline(7)); }
    // Runs the game until the scene is the one named, for at most `seconds` of game time.
    bool waitForScene(const std::string& scene, float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) {
            if (run("state")["scene"] == scene) return true;
            run("wait 0.25");
        }
        return run("state")["scene"] == scene;
    }
    // Steers the player's snake with a held arrow key until it dies, giving up any relive offered.
    void steerUntilTheMatchEnds(const std::string& key) {
        EXPECT_TRUE(run("key " + key + " down")["ok"]);
        for (float t = 0; t < 90 && run("state")["scene"] == "fight"; t += 0.25f) {
            if (has(run("state")["buttons"], "clickGiveUpButton")) run("tap clickGiveUpButton");
            run("wait 0.25");
        }
        run("key " + key + " up");
        EXPECT_TRUE(waitForScene("gameOver", 3));
    }
    glm::vec2 playerAt() {
        const json objects = run("objects Player")["objects"];
        if (objects.empty()) return glm::vec2(NAN);
        return {objects[0]["position"][0].get<float>(), objects[0]["position"][1].get<float>()};
    }
};

TEST_F(MainRoad, FromTheMenuThroughTwoMatchesAndBack) {
    json state = run("state");
    EXPECT_EQ(state["scene"], "main");
    EXPECT_EQ(state["width"], 720);
    EXPECT_EQ(state["height"], 1280);
    ASSERT_TRUE(has(state["buttons"], "jumpClassicMode"));

    // The classic button turns the screen and starts the arena with the player's snake in it.
    ASSERT_TRUE(run("tap jumpClassicMode")["ok"]);
    ASSERT_TRUE(waitForScene("fight", 2));
    state = run("state");
    EXPECT_EQ(state["width"], 1280);
    EXPECT_EQ(state["height"], 720);
    run("wait 0.5");
    const glm::vec2 born = playerAt();
    ASSERT_FALSE(std::isnan(born.x)) << "no snake of the player's";

    // Keys steer it: held to the right, it heads right.
    run("key Right down");
    run("wait 1.5");
    const glm::vec2 later = playerAt();
    EXPECT_GT(later.x - born.x, 1.0f) << later.x << " from " << born.x;
    steerUntilTheMatchEnds("Right");

    // The first result: the newcomer's gift stands over it until closed.
    state = run("state");
    EXPECT_TRUE(has(state["texts"], "Game Over"));
    EXPECT_TRUE(has(state["buttons"], "closeRewardButton"));
    EXPECT_FALSE(has(state["buttons"], "RestartButton"));
    const fs::path shot = dir / "result.png";
    EXPECT_TRUE(run("shot " + shot.string())["ok"]);
    EXPECT_GT(fs::file_size(shot), 1000u);
    ASSERT_TRUE(run("tap closeRewardButton")["ok"]);
    run("wait 0.3");

    // A tap on a button that is not shown is refused, says why, and changes nothing.
    const json before = run("state");
    const json hidden = run("tap clickConfirmGetRewardButton");
    EXPECT_FALSE(hidden["ok"]);
    EXPECT_NE(hidden["error"].get<std::string>().find("hidden"), std::string::npos) << hidden;
    const json after = run("state");
    EXPECT_EQ(after["scene"], before["scene"]);
    EXPECT_EQ(after["buttons"], before["buttons"]);

    // Restart: the same mode again, then the second result opens the wheel with a free spin.
    ASSERT_TRUE(run("tap RestartButton")["ok"]);
    ASSERT_TRUE(waitForScene("fight", 2));
    run("wait 0.5");
    steerUntilTheMatchEnds("Left");
    run("wait 0.3");
    state = run("state");
    ASSERT_TRUE(has(state["buttons"], "clickLuckLookVideoButton")) << state.dump();
    ASSERT_TRUE(run("tap clickLuckLookVideoButton")["ok"]);
    for (int i = 0; i < 40 && !has(run("state")["buttons"], "clickConfirmGetRewardButton"); ++i)
        run("wait 0.25");
    ASSERT_TRUE(run("tap clickConfirmGetRewardButton")["ok"]);
    run("wait 0.2");
    if (has(run("state")["buttons"], "closeRewardButton")) run("tap closeRewardButton");
    run("wait 0.2");

    // And back to the upright menu.
    ASSERT_TRUE(run("tap jumpBackMain")["ok"]);
    ASSERT_TRUE(waitForScene("main", 2));
    state = run("state");
    EXPECT_EQ(state["width"], 720);
    EXPECT_TRUE(has(state["buttons"], "jumpClassicMode"));
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();

    // The door leaves the game and keeps the profile, even what was not yet written: here a coin
    // count set behind the game's back.
    const int coins = GameSaveData::goldMoney.get() + 77;
    GameSaveData::goldMoney = coins;
    ASSERT_TRUE(run("tap Exit")["ok"]);
    EXPECT_TRUE(game->driver().finished());
    EXPECT_FALSE(run("state")["ok"]) << "the game has quit";
    startGame(offline(7), true);
    run("wait 0.2");
    EXPECT_EQ(GameSaveData::goldMoney.get(), coins);
}

TEST_F(MainRoad, ABadCommandIsRefusedAndTheGameGoesOn) {
    json bad = run("tap noSuchButton");
    EXPECT_FALSE(bad["ok"]);
    EXPECT_FALSE(bad["error"].get<std::string>().empty());
    EXPECT_TRUE(run("wait 0.5")["ok"]);
    EXPECT_EQ(run("state")["scene"], "main");
}

}  // namespace
