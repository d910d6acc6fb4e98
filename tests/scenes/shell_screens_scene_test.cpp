// The menu and every screen it opens, in each language: each screen opens the right way up with
// its back button, names only pictures that are there, and its back button leads to the menu.
// Pictures of each are kept when BRACKENLOOP_SHOTS names a folder.
#include "../shell/screens/screens_fixture.hpp"

#include "engine/platform/device.hpp"
#include "scenes/mode_table.hpp"
#include "shell/services/admob_dlg.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct ShellScreens : testing_support::ScreensGame {
    void SetUp() override {}
};

TEST_F(ShellScreens, EveryScreenOpensFromTheMenuAndLeadsBack) {
    struct Screen {
        const char* button;
        const char* scene;
        int width;
    };
    const Screen screens[] = {
        {"jumpShop", "shop", 1280}, {"achievement", "rank", 1280}, {"jumpChat", "chat", 720},
        {"jumpName", "name", 720},  {"jumpHelp", "help", 1280},    {"jumpCommentButton", "comment", 720},
    };
    for (const char* language : {"en", "zh", "ar"}) {
        SCOPED_TRACE(language);
        startIn(language);
        // Enough games for the rate button to show.
        AdmobDlg::iAllGameCnt = 3;
        open("main");
        ok("wait 0.5");
        auto menu = state();
        for (const scenes::ModeLine& mode : scenes::modeLines())
            EXPECT_TRUE(has(menu["buttons"], mode.button));
        shot(std::string("menu_") + language);
        for (const Screen& s : screens) {
            SCOPED_TRACE(s.scene);
            ASSERT_TRUE(ok(std::string("tap ") + s.button));
            ok("wait 0.8");
            auto now = state();
            ASSERT_EQ(now["scene"], s.scene);
            EXPECT_EQ(now["width"], s.width);
            shot(std::string(s.scene) + "_" + language);
            ASSERT_TRUE(ok("tap jumpBackMain"));
            ok("wait 0.8");
            now = state();
            EXPECT_EQ(now["scene"], "main");
            EXPECT_EQ(now["width"], 720);
        }
        // The Escape key is the back button too.
        ok("tap jumpHelp");
        ok("wait 0.8");
        ok("key Escape down");
        ok("key Escape up");
        ok("wait 0.8");
        EXPECT_EQ(state()["scene"], "main");
        EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
        game.reset();
    }
    engine::Device::setLanguage("en");
}

}  // namespace
