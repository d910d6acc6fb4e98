// The toast, the dialogs and the status line of the first scene, through the real driver.
#include "../tools/offline_game.hpp"

#include "config/dialog_controller.hpp"
#include "config/status_line.hpp"
#include "config/toast.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// SetUp starts each test with adverts off, so no interstitial can come up over the menu or a
// dialog. A test that wants adverts calls start again with another mode, and fetches the dialog
// controller only after that call.
struct Popups : testing_support::OfflineGame {
    void SetUp() override { start(app::AdvertMode::None); }
    void start(app::AdvertMode adverts) {
        app::Settings settings = offline(11);
        settings.adverts = adverts;
        startGame(settings);
    }
    // A question with two answers that go to the status line.
    void ask() {
        // A failed ASSERT in this helper leaves the helper alone, not the test that called it. The
        // failure is still recorded.
        DialogController* dialogs = DialogController::instance.get().get();
        ASSERT_NE(dialogs, nullptr);
        // The answers capture nothing, so they may run long after ask has returned, when the tap
        // finally comes.
        dialogs->ShowYesNoDialog(
            "Another tune?", "The music changes to a tune picked at random.",
            [] { StatusLine::info("A new tune is playing"); }, [] { StatusLine::info("Keeping this tune"); });
    }
    // Pictures for looking at, when BRACKENLOOP_SHOTS names a folder.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("BRACKENLOOP_SHOTS"))
            run("shot " + (fs::path(folder) / name).string());
    }
};

TEST_F(Popups, AQuestionCoversTheMenuAndItsAnswerReachesTheStatusLine) {
    ask();
    run("wait 0.5");
    json state = run("state");
    EXPECT_TRUE(has(state["texts"], "Another tune?"));
    // The whole list is compared, names and order both, so this also proves that no button of the
    // menu counts as tappable while the question is up.
    EXPECT_EQ(state["buttons"], json::array({"OnNoClick", "OnYesClick"}));
    // The shade takes the taps meant for the menu beneath.
    json covered = run("tap jumpClassicMode");
    EXPECT_FALSE(covered["ok"]);
    // The wording matters as well as the refusal: a tap also fails for other reasons, such as a
    // misspelt name, and that would prove nothing about the shade.
    EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos) << covered;
    shot("dialog_yes_no.png");

    // No wait stands between this tap and the next reading of the state, so that reading falls
    // while the dialog is still closing.
    EXPECT_TRUE(run("tap OnNoClick")["ok"]);
    // While it shrinks away, the menu takes taps again.
    EXPECT_TRUE(has(run("state")["buttons"], "jumpClassicMode"));
    run("wait 0.3");
    state = run("state");
    EXPECT_FALSE(has(state["texts"], "Another tune?"));
    EXPECT_TRUE(has(state["texts"], "Keeping this tune"));
    EXPECT_TRUE(has(state["buttons"], "jumpClassicMode"));
    run("wait 5");
    EXPECT_FALSE(has(run("state")["texts"], "Keeping this tune"));

    // The back key closes a dialog too.
    ask();
    run("wait 0.5");
    run("key Escape down");
    run("key Escape up");
    run("wait 0.3");
    EXPECT_TRUE(has(run("state")["buttons"], "jumpClassicMode"));
    EXPECT_TRUE(run("state")["errors"].empty());
}

TEST_F(Popups, ToastsComeOneAfterAnotherAndStaleOnesAreDropped) {
    // The menu's own gift toast has had its turn.
    run("wait 3");
    Toast* toast = Toast::instance.get().get();
    ASSERT_NE(toast, nullptr);
    toast->ShowMessage("Nice to see you!", 2);
    run("wait 0.4");
    shot("toast.png");
    toast->ShowMessage("too soon", 2);  // its turn comes more than two seconds later
    run("wait 0.6");
    // Asked for 1.0 s after the first, this one waits about 1.75 s for its turn at 2.75 s and is
    // shown. The one asked for at 0.4 s would have waited about 2.35 s, over the two-second limit,
    // and is dropped. The state is read at 3.0 s.
    toast->ShowMessage("next", 2);
    run("wait 2.0");  // the first is gone by 2.75 s
    json state = run("state");
    EXPECT_FALSE(has(state["texts"], "Nice to see you!"));
    EXPECT_FALSE(has(state["texts"], "too soon"));
    EXPECT_TRUE(has(state["texts"], "next"));
    // A showing that began at about 2.75 s is over by about 5.5 s, and this wait brings the clock
    // to 5.8 s.
    run("wait 2.8");
    EXPECT_FALSE(has(run("state")["texts"], "next"));
}

TEST_F(Popups, EveryKindOfDialogTheSceneHoldsOpensWithItsAnswers) {
    DialogController* dialogs = DialogController::instance.get().get();
    ASSERT_NE(dialogs, nullptr);
    // The buttons are the complete list expected in the state, in its order. The picture's name
    // also labels a failure.
    struct Case {
        DialogType type;
        const char* picture;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {DialogType::QuitGame, "dialog_quit.png", {"OnNoClick", "OnYesClick"}},
        {DialogType::RateGame, "dialog_rate.png", {"OnNoClick", "OnYesClick"}},
        {DialogType::Pause, "dialog_pause.png", {"OnOkClick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NE(dialogs->ShowDialog(c.type), nullptr);
        run("wait 0.5");
        EXPECT_EQ(run("state")["buttons"], json(c.buttons));
        shot(c.picture);
        // The dialog is closed through the controller with no answer tapped, and it gets 0.3 s to
        // go before the check and before the next kind opens.
        dialogs->CloseCurrentDialog();
        run("wait 0.3");
        EXPECT_FALSE(dialogs->IsDialogShowing());
    }
    // The callback is null here, and the tap on the button must still succeed.
    OkDialog* ok = dialogs->ShowOkDialog("Success!", "Your new skin is ready in the shop.", nullptr);
    ASSERT_NE(ok, nullptr);
    run("wait 0.5");
    shot("dialog_ok.png");
    EXPECT_TRUE(run("tap OnOkClick")["ok"]);

    // Long words and other scripts stay inside the panel.
    dialogs->ShowYesNoDialog("هل تريد المغادرة؟", "سيبقى ثعبانك في انتظارك حتى تعود إلى اللعبة مرة أخرى.",
                             nullptr, nullptr);
    run("wait 0.5");
    shot("dialog_arabic.png");
    dialogs->CloseCurrentDialog();
    run("wait 0.3");
    dialogs->ShowYesNoDialog("要换一首曲子吗？", "音乐会换成随机挑选的一首曲子。", nullptr, nullptr);
    // The status line is filled while the dialog is up, so one picture shows both. The cut itself
    // is judged by eye; the code checks only that no errors were logged.
    StatusLine::info(
        "连接服务器中，请稍后再试。这是一条很长的状态消息，用来检查它会在第五十个字符处被截断而不会把字符切开"
        "。");
    run("wait 0.5");
    shot("dialog_chinese.png");
    EXPECT_TRUE(run("state")["errors"].empty());
}

TEST_F(Popups, OpeningADialogMayBringAnInterstitialButThePauseNeverDoes) {
    start(app::AdvertMode::House);
    DialogController* dialogs = DialogController::instance.get().get();
    ASSERT_NE(dialogs, nullptr);
    // The state is read anew at each call, and the advert's close button stands for the advert
    // being up.
    auto advertUp = [&] { return has(run("state")["buttons"], "closeAdvert"); };
    for (int i = 0; i < 4; ++i) {
        dialogs->ShowDialog(DialogType::Pause);
        run("wait 0.5");
        EXPECT_FALSE(advertUp());
        dialogs->CloseCurrentDialog();
        run("wait 11");  // longer than the pause between interstitials
    }
    // An advert may or may not come with a given opening, so up to four are tried and one is
    // enough.
    bool shown = false;
    for (int i = 0; i < 4 && !shown; ++i) {
        dialogs->ShowDialog(DialogType::RateGame);
        run("wait 0.5");
        shown = advertUp();
        // Leaving here skips the closing and the wait, so the advert is still up for the tap on
        // its close button below.
        if (shown) break;
        dialogs->CloseCurrentDialog();
        run("wait 11");
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(run("tap closeAdvert")["ok"]);
}

}  // namespace
