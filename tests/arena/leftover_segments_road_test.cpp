// The player's segments outlive the arena so the result screen can clear them in small batches;
// leaving that screen at once must not carry them into the menu or the next match.
#include "../tools/offline_game.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

struct LeftoverSegments : testing_support::OfflineGame {
    void SetUp() override {
        app::Settings settings = offline(23);
        settings.adverts = app::AdvertMode::None;  // no advert's cover over the later results
        startGame(settings);
    }
    bool waitForScene(const std::string& scene, float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            if (run("state")["scene"] == scene) return true;
            run("wait 0.05");
        }
        return run("state")["scene"] == scene;
    }
    std::size_t segments() { return run("objects body")["objects"].size(); }
    // Into the arena from the menu, straight at the edge until the match is over.
    void playToTheResult(const std::string& mode) {
        ASSERT_TRUE(ok("tap " + mode));
        ASSERT_TRUE(waitForScene("fight", 2));
        run("wait 0.5");
        ASSERT_GT(segments(), 0u);
        ok("key Right down");
        for (float t = 0; t < 90 && run("state")["scene"] == "fight"; t += 0.05f) {
            if (has(run("state")["buttons"], "clickGiveUpButton")) ok("tap clickGiveUpButton");
            run("wait 0.05");
        }
        ok("key Right up");
        ASSERT_TRUE(waitForScene("gameOver", 3));
    }
};

TEST_F(LeftoverSegments, LeavingTheResultAtOnceLeavesNoSegmentBehind) {
    struct Exit {
        const char *mode, *button, *scene;
    };
    for (const Exit& e :
         {Exit{"jumpLimitMode", "jumpBackMain", "main"}, Exit{"jumpClassicMode", "jumpShop", "shop"},
          Exit{"jumpClassicMode", "jumpHelp", "help"}}) {
        if (run("state")["scene"] != "main") {
            ASSERT_TRUE(ok("tap jumpBackMain"));
            ASSERT_TRUE(waitForScene("main", 2));
        }
        playToTheResult(e.mode);
        ASSERT_GT(segments(), 0u) << "the result screen starts with the match's segments still kept";
        // The newcomer's gift of the first result stands over the buttons until closed.
        if (has(run("state")["buttons"], "closeRewardButton")) {
            ASSERT_TRUE(ok("tap closeRewardButton"));
        }
        const nlohmann::json tapped = run(std::string("tap ") + e.button);
        ASSERT_TRUE(tapped["ok"]) << tapped.dump() << run("state").dump();
        ASSERT_TRUE(waitForScene(e.scene, 2));
        run("wait 0.1");
        EXPECT_EQ(segments(), 0u) << e.mode << " then " << e.button << ": segments of the dead snake";
    }
}

}  // namespace
