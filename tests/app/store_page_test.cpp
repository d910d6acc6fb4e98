// The game has one store page: the rate screen, the result screen's rate button, the rating
// question and the merge game all open the page of the package the game was started with.
#include "../arena/real_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/dialog_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/utils.hpp"
#include "engine/platform/device.hpp"
#include "modes/merge/config_controller.hpp"
#include "shell/services/admob_dlg.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Ends in the package id that SetUp() puts into the settings; the two have to change together.
constexpr const char* kPage = "market://details?id=org.example.onepage";

struct StorePage : testing_support::RealGame {
    void SetUp() override {
        app::Settings settings = offline(11);
        settings.adverts = app::AdvertMode::None;
        settings.packageId = "org.example.onepage";
        startGame(settings);
        ok("wait 0.2");
    }
    // Looks at the scene up to twenty times, 0.1 s of waiting apart, so a change of scene has
    // about two seconds. The ASSERT leaves only this helper: a caller goes on after a failure.
    void waitForScene(const std::string& scene) {
        for (int i = 0; i < 20 && state()["scene"] != scene; ++i) ok("wait 0.1");
        ASSERT_EQ(state()["scene"], scene);
    }
};

TEST_F(StorePage, EveryStoreLinkOpensThePageOfTheOnePackageSetting) {
    // Each case brings the game to a screen with reach and names the button there that should open
    // the store.
    struct Case {
        const char* where;
        std::function<void()> reach;
        const char* button;
    };
    const Case cases[] = {
        {"the rate screen",
         [&] {
             AdmobDlg::iAllGameCnt = 3;
             open("main");
             ok("wait 0.2");
             ASSERT_TRUE(ok("tap jumpCommentButton"));
             waitForScene("comment");
         },
         "jumpComment"},
        {"the result screen's rate button",
         [&] {
             // The counts, mode and length are put in place before the scene opens, so that it
             // starts with them.
             AdmobDlg::iAllGameCnt = 3;
             GameSaveData::iNewbeeRewardCnt = 5;
             FightManager::mode = GameConfig::classicMode;
             FightManager::playerLength = 10000;
             open("gameOver");
             ok("wait 0.3");
         },
         "jumpComment"},
        {"the rating question",
         [&] {
             open("main");
             ASSERT_TRUE(DialogController::instance.get()->ShowDialog(DialogType::RateGame));
             ok("wait 0.5");
         },
         "OnYesClick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.reach();
        // Counted after reach, so that only the tap adds to it. The address alone would prove
        // little, because each case expects the same page and it could be left over from the case
        // before.
        const int opened = engine::Device::urlsOpened();
        ASSERT_TRUE(ok(std::string("tap ") + c.button));
        EXPECT_EQ(engine::Device::urlsOpened(), opened + 1);
        EXPECT_EQ(engine::Device::lastUrl(), kPage);
    }

    // The merge game's configuration names the same package, in its scene and out of it.
    EXPECT_EQ(ConfigController::Config().androidPackageID, "org.example.onepage");
    open("main");
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    waitForScene("mergeScene");
    EXPECT_EQ(ConfigController::Config().androidPackageID, "org.example.onepage");
    // Calls the store link directly, without a button, while the merge scene is up.
    CUtils::OpenStore();
    EXPECT_EQ(engine::Device::lastUrl(), kPage);
}

}  // namespace
