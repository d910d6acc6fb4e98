// One seed and one list of inputs give one match: two classic matches played the same way end
// with every snake, every piece of food and every HUD text in the same place.
#include "playtest/game_session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> playOnce(const fs::path& dir) {
    fs::remove_all(dir);
    app::Settings settings;
    settings.dataDir = dir;
    settings.seed = 11;
    settings.server = app::ServerMode::None;
    settings.clock = 1.8e9;
    std::string error;
    auto game = playtest::GameSession::create(settings, &error);
    EXPECT_TRUE(game) << error;
    if (!game) return {};
    std::vector<std::string> seen;
    for (const char* command : {"wait 0.5", "tap jumpClassicMode", "wait 3", "key Left down", "wait 0.7",
                                "key Left up", "key Space down", "wait 1.5", "key Space up", "press 0.2 0.7",
                                "move 0.25 0.6", "wait 2", "release", "wait 4"}) {
        auto answer = game->answer(command);
        EXPECT_TRUE(answer && nlohmann::json::parse(*answer)["ok"] == true) << command;
    }
    for (const char* look : {"state", "objects enemy", "objects Player", "objects body", "objects food"})
        seen.push_back(game->answer(look).value_or(""));
    // However the match goes on from here, it goes on alike.
    game->answer("wait 25");
    seen.push_back(game->answer("state").value_or(""));
    game.reset();
    fs::remove_all(dir);
    return seen;
}

TEST(FightManagerReplay, TheSameSeedAndInputGiveTheSameMatch) {
    const fs::path dir = fs::temp_directory_path() / ("brackenloop-replay-" + std::to_string(::getpid()));
    const std::vector<std::string> first = playOnce(dir);
    const std::vector<std::string> second = playOnce(dir);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(nlohmann::json::parse(first[0])["scene"], "fight");
    EXPECT_GT(nlohmann::json::parse(first[1])["objects"].size(), 5u) << "bots are playing";
    for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(first[k], second[k]) << "look " << k;
}

}  // namespace
