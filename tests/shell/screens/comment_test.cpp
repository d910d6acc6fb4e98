// The rate screen, and the rate button of the menu that leads there.
#include "screens_fixture.hpp"

#include "config/game_save_data.hpp"
#include "engine/platform/device.hpp"
#include "shell/screens/comment.hpp"
#include "shell/services/admob_dlg.hpp"

#include <gtest/gtest.h>

namespace {

struct RateScreen : testing_support::ScreensGame {
    // The rate button shows once enough games were played in the run.
    void playedEnough() {
        AdmobDlg::iAllGameCnt = 3;
        open("main");
        ok("wait 0.2");
    }
};

TEST_F(RateScreen, OpeningTheStoreTellsTheServerAndQuietsTheMenuForGood) {
    playedEnough();
    ASSERT_TRUE(has(state()["buttons"], "jumpCommentButton"));
    ASSERT_TRUE(ok("tap jumpCommentButton"));
    ok("wait 0.5");
    ASSERT_EQ(state()["scene"], "comment");
    takeFired();
    const int opened = engine::Device::urlsOpened();
    ASSERT_TRUE(ok("tap jumpComment"));
    const auto calls = firedNamed(takeFired(), "publicAvatarRPC");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"rateInGooglePlay", "1", "cell"}));
    EXPECT_EQ(engine::Device::urlsOpened(), opened + 1);
    EXPECT_EQ(engine::Device::lastUrl(), "market://details?id=com.orvandel.brackenloop");
    EXPECT_EQ(GameSaveData::iClickComment, 1);

    // In a later run the button, once shown, has no dot.
    startGame(offline(11), true);
    playedEnough();
    ASSERT_TRUE(has(state()["buttons"], "jumpCommentButton"));
    EXPECT_FALSE(game->app().runtime().activeScene()->find("MentionCommentRedObj"));
    ok("tap jumpCommentButton");
    ok("wait 0.5");
    ok("tap jumpBackMain");
    ok("wait 0.5");
    EXPECT_EQ(state()["scene"], "main");
}

}  // namespace
