// The real game without a window or a server, in a data folder of its own, driven by the commands
// of the test driver: the fixture of every test that goes through real scenes and real input.
#pragma once

#include "playtest/game_session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

struct OfflineGame : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bl-game-" + std::to_string(::getpid()) + "-" + folderName());
    std::unique_ptr<playtest::GameSession> game;

    // Settings for a game with this seed and no server; the caller may change more.
    app::Settings offline(std::uint64_t seed) const {
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = seed;
        settings.server = app::ServerMode::None;
        return settings;
    }
    // Starts the game afresh, from an empty data folder unless the last game's is to be kept.
    void startGame(const app::Settings& settings, bool keepData = false) {
        game.reset();
        if (!keepData) std::filesystem::remove_all(dir);
        std::string error;
        game = playtest::GameSession::create(settings, &error);
        ASSERT_TRUE(game) << error;
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    // The test's name as one folder: a test of a parameterised suite has a slash in its name.
    static std::string folderName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }

    nlohmann::json run(const std::string& command) {
        auto answer = game->answer(command);
        EXPECT_TRUE(answer) << command;
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
    }
    bool ok(const std::string& command) { return run(command)["ok"] == true; }
    static bool has(const nlohmann::json& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

}  // namespace testing_support
