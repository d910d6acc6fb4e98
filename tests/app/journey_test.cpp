// A new player's whole first visit, with the game's own server and an empty data folder: from the
// menu into every mode and every screen the menu offers, a little play in each, and back, with no
// error logged on the way.
#include "menu_walk.hpp"

#include "online/login.hpp"
#include "scenes/mode_table.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

using nlohmann::json;

struct Journey : testing_support::MenuWalk {
    void SetUp() override {
        app::Settings settings = offline(12);
        settings.server = app::ServerMode::Local;
        // The server answers in real time, so the game's clock keeps pace with it.
        settings.realtime = true;
        startGame(settings);
    }
};

TEST_F(Journey, EveryModeAndScreenFromTheMenuAndBack) {
    for (int i = 0; i < 60 && !Login::bLoginFinished.get(); ++i) run("wait 0.25");
    ASSERT_TRUE(Login::bLoginFinished.get());
    json menu = state();
    ASSERT_EQ(menu["scene"], "main");

    // Every mode in the menu's table, and whatever else the menu offers: its screens. Games played
    // on the way may bring more buttons into the menu; they are walked too.
    std::set<std::string> modes;
    for (const scenes::ModeLine& mode : scenes::modeLines()) {
        EXPECT_TRUE(has(menu["buttons"], mode.button)) << mode.button;
        modes.insert(mode.button);
    }
    std::set<std::string> walked, seen;
    for (bool more = true; more;) {
        more = false;
        const json now = state();
        for (const auto& b : now["buttons"]) {
            const std::string door = b.get<std::string>();
            // The way out ends the visit; the main road takes it last.
            if (testing_support::leavesTheGame(door) || !walked.insert(door).second) continue;
            more = true;
            SCOPED_TRACE(door);
            ASSERT_TRUE(ok("tap " + door));
            // A mode always leads away; a button of a panel over the menu may not.
            if (!waitToLeave("main", 5)) {
                ASSERT_FALSE(modes.count(door)) << "the menu stays: " << state()["texts"].dump();
                continue;
            }
            seen.insert(state()["scene"].get<std::string>());
            playALittle();
            ASSERT_TRUE(backToMenu(60)) << state().dump();
            const json back = state();
            EXPECT_EQ(back["width"], 720);
            EXPECT_TRUE(back["errors"].empty()) << back["errors"].dump();
            break;
        }
    }
    ASSERT_GT(walked.size(), modes.size()) << "no screen buttons in the menu";
    // The modes lead to their own scenes, and each screen to its own.
    EXPECT_GE(seen.size(), walked.size() - modes.size() + 3) << json(seen).dump();
    EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
}

}  // namespace
