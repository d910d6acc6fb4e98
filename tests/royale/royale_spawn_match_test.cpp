// Whole Royale matches through the real game, with the player's snake steered by the bot brain:
// each must close its zone, thin the field and end with the player as the one snake left.
#include "../tools/offline_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "royale/royale_spawn.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

// A clock reading as the HUD shows one, "mm:ss".
bool looksLikeClock(const std::string& text) {
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return text.size() == 5 && digit(0) && digit(1) && text[2] == ':' && digit(3) && digit(4);
}

struct RoyaleMatch : testing_support::OfflineGame {
    // Plays one match from the menu to the result screen; false when it does not end in time.
    bool playMatch(std::uint64_t seed, int& lastTurn) {
        startGame(offline(seed));
        // The app's start puts every setting back, so the test switch goes on afterwards.
        GameConfig::bTestAIPlayer = true;
        if (!ok("tap jumpPveRoyaleMode")) return false;
        for (float t = 0; t < kMatchLimit; t += kStep) {
            const json state = run("state");
            const std::string scene = state["scene"];
            if (scene == "gameOver") return true;
            if (scene == "fight") {
                lastTurn = RoyaleSpawn::iPoisonTurn;
                // Royale keeps no clock on its HUD: the zone sets the pace.
                for (const auto& text : state["texts"])
                    EXPECT_FALSE(looksLikeClock(text.get<std::string>())) << text;
            }
            run("wait " + std::to_string(kStep));
        }
        return false;
    }
    static constexpr float kStep = 5;
    // The last circle settles at 170 s; every bot outside it is gone a few seconds later.
    static constexpr float kMatchLimit = 420;
};

// One test for each seed, so that the matches can run side by side.
struct SeededRoyaleMatch : RoyaleMatch, testing::WithParamInterface<std::uint64_t> {};

TEST_P(SeededRoyaleMatch, EndsWithThePlayerAsTheOneSurvivor) {
    int lastTurn = 0;
    ASSERT_TRUE(playMatch(GetParam(), lastTurn)) << "still playing after " << kMatchLimit << " s";
    const json state = run("state");
    EXPECT_EQ(FightManager::royaleRank, 1);
    EXPECT_TRUE(has(state["texts"], "WINNER WINNER, CHICKEN DINNER!")) << state["texts"].dump();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    EXPECT_GE(lastTurn, 1) << "the field emptied before the zone ever closed";
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, SeededRoyaleMatch, testing::Range<std::uint64_t>(1, 21));

}  // namespace
