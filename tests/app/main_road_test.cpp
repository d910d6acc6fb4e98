// The game from its first scene, through the real driver, real scenes and real input.
#include "playtest/game_session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct MainRoad : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("brackenloop-road-" + std::to_string(::getpid()));
    std::unique_ptr<playtest::GameSession> game;

    void SetUp() override {
        fs::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 7;
        settings.server = app::ServerMode::None;
        std::string error;
        game = playtest::GameSession::create(settings, &error);
        ASSERT_TRUE(game) << error;
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    json run(const std::string& command) {
        auto answer = game->answer(command);
        EXPECT_TRUE(answer) << command;
        return answer ? json::parse(*answer) : json();
    }
};

TEST_F(MainRoad, TheFirstSceneTakesTapsAndShowsThem) {
    json state = run("state");
    EXPECT_EQ(state["scene"], "main");
    EXPECT_EQ(state["width"], 720);
    EXPECT_EQ(state["height"], 1280);
    ASSERT_NE(std::find(state["buttons"].begin(), state["buttons"].end(), "tapPlay"), state["buttons"].end());

    EXPECT_TRUE(run("tap tapPlay")["ok"]);
    EXPECT_TRUE(run("tap tapPlay")["ok"]);
    state = run("state");
    EXPECT_NE(std::find(state["texts"].begin(), state["texts"].end(), "Taps: 2"), state["texts"].end());
    EXPECT_TRUE(state["errors"].empty());

    const fs::path shot = dir / "main.png";
    EXPECT_TRUE(run("shot " + shot.string())["ok"]);
    EXPECT_GT(fs::file_size(shot), 1000u);
}

TEST_F(MainRoad, ABadCommandIsRefusedAndTheGameGoesOn) {
    json bad = run("tap noSuchButton");
    EXPECT_FALSE(bad["ok"]);
    EXPECT_FALSE(bad["error"].get<std::string>().empty());
    EXPECT_TRUE(run("wait 0.5")["ok"]);
    EXPECT_EQ(run("state")["scene"], "main");
}

}  // namespace
