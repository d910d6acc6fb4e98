/*
 * Runs the whole game without a server and checks the house adverts through it: the cards on
 * screen, the rewards, the retries after failures and the fit on a wide screen. Tests send text
 * commands such as "wait 1" or "tap closeAdvert" to the playtest driver, and read the result from
 * its state answer, the advert objects and the log. Game time moves on only through those waits,
 * so the lengths of the waits carry the timing being tested.
 */
#include "../shell/services/log_lines.hpp"

#include "playtest/game_session.hpp"

#include "app/settings.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/runtime.hpp"
#include "shell/services/admob_dlg.hpp"
#include "standins/advert_card.hpp"
#include "standins/house_adverts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using standins::HouseAdverts;

namespace {

// The real game, headless, driven as the playtest program drives it.
struct GameTest : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<playtest::GameSession> game;
    testing_support::LogLines log;

    // Gives the game a data directory of its own, no server and a fixed seed, so that a run
    // depends on nothing left by another. It must be called before run, adverts or dlg, which all
    // use the game.
    void start(app::AdvertMode adverts, const char* language = "en") {
        std::string templ = (std::filesystem::temp_directory_path() / "bl-adverts-XXXXXX").string();
        // mkdtemp writes the directory's final name over the X's, so it needs a string that it may
        // change.
        dir = mkdtemp(templ.data());
        app::Settings s;
        s.dataDir = dir;
        s.server = app::ServerMode::None;
        s.adverts = adverts;
        s.seed = 5;
        s.language = language;
        std::string error;
        game = playtest::GameSession::create(s, &error);
        ASSERT_TRUE(game) << error;
    }
    ~GameTest() override {
        // The game goes first, so that it is gone before its data directory is deleted.
        game.reset();
        // The game's language choice outlives it on purpose; the tests after this one want none.
        engine::Device::setLanguage("");
        // The path is empty when start was never called, and then there is nothing to delete.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // A command that gives no answer, or one that is not ok, fails the test but does not stop it;
    // with no answer the caller gets an empty Json.
    playtest::Json run(const std::string& line) {
        auto answer = game->driver().run(line);
        EXPECT_TRUE(answer && (*answer)["ok"] == true) << line << ": " << (answer ? answer->dump() : "none");
        return answer ? *answer : playtest::Json();
    }
    // Asks for a fresh state each time and looks for an entry equal to the whole name, so a part
    // of a text does not match.
    bool listed(const char* what, const std::string& name) {
        const playtest::Json state = run("state");
        for (auto& b : state[what])
            if (b == name) return true;
        return false;
    }
    bool tappable(const std::string& name) { return listed("buttons", name); }
    bool shows(const std::string& text) { return listed("texts", text); }
    HouseAdverts& adverts() { return game->app().adverts(); }
    AdmobDlg& dlg() { return *AdmobDlg::_instance->get(); }
    // Where to put pictures of the cards, when someone wants to look at them.
    static const char* shotDir() { return std::getenv("BRACKENLOOP_SHOTS"); }
};

TEST_F(GameTest, AnInterstitialStopsTheGameUntilItIsClosed) {
    start(app::AdvertMode::House);
    run("wait 1");
    ASSERT_TRUE(tappable("jumpClassicMode"));
    ASSERT_TRUE(dlg().showAllAd(true));
    ASSERT_TRUE(dlg().showAllAd(false));
    ASSERT_EQ(adverts().showing(), HouseAdverts::Format::Interstitial);

    // The card covers the game, and game time stands still under it.
    const float before = engine::Time::time();
    run("wait 2");
    EXPECT_EQ(engine::Time::time(), before);
    EXPECT_TRUE(tappable("closeAdvert"));
    EXPECT_FALSE(tappable("jumpClassicMode"));
    EXPECT_TRUE(shows("Snake Arena"));
    if (const char* d = shotDir()) run(std::string("shot ") + d + "/advert_interstitial.png");

    // It can be closed at once, and the next card shows another mode.
    run("tap closeAdvert");
    run("wait 0.5");
    EXPECT_FALSE(adverts().showing());
    EXPECT_GT(engine::Time::time(), before);
    EXPECT_TRUE(tappable("jumpClassicMode"));
    EXPECT_TRUE(log.has("Interstitial dismissed"));
    // The SDK key must not turn up anywhere in the log, not even inside a longer message.
    EXPECT_FALSE(log.mentions(app::kDefaultAdvertKey));
}

TEST_F(GameTest, AVideoRewardsOnlyWhenWatchedForThreeSeconds) {
    start(app::AdvertMode::House);
    engine::GameObject& screen = game->app().runtime().activeScene()->create("gameOver");
    int gifts = 0;
    // The callback is filed under a reward type and tied to a scene object, so the videos below
    // must be started with the same type for gifts to count.
    AdmobDlg::registerRewardCallback(AdmobDlg::landscapeLuckRubyLibaoType, screen, [&] { ++gifts; });
    run("wait 1");
    ASSERT_TRUE(dlg().isVideoReady());

    // Closed after two seconds: no reward.
    dlg().startRewardVideo(AdmobDlg::landscapeLuckRubyLibaoType);
    ASSERT_EQ(adverts().showing(), HouseAdverts::Format::Rewarded);
    EXPECT_TRUE(shows("Reward in 3 s"));
    run("wait 2");
    // The countdown starts at 3, so two seconds later it reads 1 and closing now comes too early.
    EXPECT_TRUE(shows("Reward in 1 s"));
    run("tap closeAdvert");
    run("wait 0.1");
    EXPECT_EQ(gifts, 0);
    EXPECT_FALSE(log.has("Rewarded ad received reward"));

    // The unit reloads 4 s after the close; watched to the end, the reward comes once closed.
    run("wait 5");
    ASSERT_TRUE(dlg().isVideoReady());
    dlg().startRewardVideo(AdmobDlg::landscapeLuckRubyLibaoType);
    // Just over the three seconds needed. The reward is logged at this point, but the game's
    // callback waits for the close.
    run("wait 3.05");
    EXPECT_TRUE(shows("Reward earned!"));
    EXPECT_TRUE(log.has("Rewarded ad received reward"));
    EXPECT_EQ(gifts, 0) << "called back before the close";
    if (const char* d = shotDir()) run(std::string("shot ") + d + "/advert_video.png");
    run("tap closeAdvert");
    run("wait 0.1");
    EXPECT_EQ(gifts, 1);
}

TEST_F(GameTest, ScriptedFailures) {
    start(app::AdvertMode::House);
    run("wait 1");
    // A show that fails spends the unit; it reloads after 4 s.
    adverts().failNextShow(HouseAdverts::Format::Rewarded);
    dlg().startRewardVideo(AdmobDlg::realiveType);
    run("wait 0.1");
    EXPECT_FALSE(adverts().showing());
    EXPECT_TRUE(log.has("Rewarded ad failed to display with error code: InternalError"));
    // Unready because the failed show used up the video, and only 0.1 s of the 4 s before the
    // reload has passed.
    EXPECT_FALSE(dlg().isVideoReady());
    // Two loads fail, then one succeeds: retried after 2 and 4 s.
    adverts().failLoads(HouseAdverts::Format::Rewarded, 2, shell::AdvertError::NetworkError);
    // With the 0.1 s above this reaches 4.7 s after the failed show: the reload at about 4 s has
    // failed once and its retry is still to come.
    run("wait 4.6");
    EXPECT_TRUE(log.has("Rewarded ad failed to load with error code: NetworkError"));
    EXPECT_FALSE(dlg().isVideoReady());
    // The first retry comes 2 s after the first failure and the next 4 s after the second, so
    // success is due about 4 + 2 + 4 = 10 s after the failed show. The waits add up to 12.2 s.
    run("wait 7.5");
    EXPECT_TRUE(dlg().isVideoReady());
    // A successful load sets the count back to 0, so the next failure starts again from the
    // shortest delay.
    EXPECT_EQ(dlg().rewardedRetryAttempt, 0);
}

TEST_F(GameTest, WithoutStockEveryLoadFails) {
    start(app::AdvertMode::None);
    run("wait 3");
    EXPECT_FALSE(dlg().isVideoReady());
    EXPECT_FALSE(dlg().showAllAd(true));
    EXPECT_TRUE(log.has("Interstitial failed to load with error code: NoFill"));
    EXPECT_TRUE(log.has("Rewarded ad failed to load with error code: NoFill"));
    // Asking for a video when none is loaded must leave the screen without a card.
    dlg().startRewardVideo(AdmobDlg::realiveType);
    EXPECT_FALSE(adverts().showing());
}

TEST_F(GameTest, CardsFitAWideScreen) {
    start(app::AdvertMode::House, "ar");
    run("wait 1");
    game->app().screen().setOrientation(engine::Orientation::Landscape);
    // Input is told the size separately, and only after the turn, so that taps are measured
    // against the wide layout.
    engine::Input::setScreenSize(game->app().screen().logicalSize());
    int count = 0;
    standins::houseCards(count);
    // Each pass first waits 5 s, longer than the 4 s reload after the previous close, and then 3.1
    // s, enough to earn the reward.
    for (int i = 0; i < count; ++i) {
        // Video cards, one for each mode.
        run("wait 5");
        ASSERT_TRUE(dlg().isVideoReady()) << i;
        dlg().startRewardVideo(AdmobDlg::chouJiangType);
        run("wait 3.1");
        // Drawn, so that any art it lacks is logged as an error.
        game->app().screen().draw(game->app().runtime());
        if (const char* d = shotDir())
            run(std::string("shot ") + d + "/advert_wide_" + std::to_string(i) + ".png");
        EXPECT_TRUE(tappable("closeAdvert"));
        run("tap closeAdvert");
    }
    // Each pass shows one card, so the total equals the number of house cards. A show that failed
    // would leave it short.
    EXPECT_EQ(adverts().cardsShown(), count);
    const playtest::Json state = run("state");
    // Art found missing while a card was drawn would be listed here.
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
