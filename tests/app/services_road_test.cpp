// The common services in the real game: the first scene makes them once, shows the balances, and
// what the player earns is there again at the next start, scrambled on the disk.
#include "../tools/offline_game.hpp"
#include "config/currency_controller.hpp"
#include "config/game_save_data.hpp"
#include "config/player_prefs.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using nlohmann::json;

struct ServicesRoad : testing_support::OfflineGame {
    void SetUp() override { startGame(offline(11)); }
    // A later start of the game finds what the earlier one kept.
    void start() { startGame(offline(11), true); }
    static bool shows(const json& state, const std::string& text) {
        return std::find(state["texts"].begin(), state["texts"].end(), text) != state["texts"].end();
    }
};

TEST_F(ServicesRoad, TheFirstSceneShowsTheBalancesAndTheyOutliveARestart) {
    json state = run("wait 0.1");
    state = run("state");
    // A newcomer's menu gives three rubies at once.
    EXPECT_TRUE(shows(state, "3")) << state.dump();
    EXPECT_TRUE(state["errors"].empty());
    EXPECT_TRUE(CPlayerPrefs::_useRijndael.get());
    const std::string name = GameSaveData::cPlayerName;
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(shows(state, name));

    CurrencyController::CreditBalance(2, 4747);
    run("wait 0.05");
    state = run("state");
    EXPECT_TRUE(shows(state, "4750")) << state.dump();

    // Loading the first scene again makes no second set of holders.
    auto* holder = GameSaveData::instance->get();
    game->app().runtime().loadScene("main");
    run("wait 0.1");
    EXPECT_EQ(GameSaveData::instance->get(), holder);

    start();
    run("wait 0.1");
    state = run("state");
    EXPECT_TRUE(shows(state, "4750")) << state.dump();
    EXPECT_EQ(GameSaveData::cPlayerName.get(), name);
    std::ifstream in(dir / "prefs.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("4750"), std::string::npos) << text;
}

}  // namespace
