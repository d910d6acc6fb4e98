#include "fake_advert_sdk.hpp"
#include "log_lines.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/service_links.hpp"

#include <gtest/gtest.h>

#include <cmath>

using shell::AdvertError;
using testing_support::FakeAdvertSdk;

namespace {

constexpr const char* kIsl = "00000000000000aa";
constexpr const char* kRwd = "00000000000000bb";

struct AdmobTest : ::testing::Test {
    engine::Runtime rt;
    FakeAdvertSdk sdk;
    testing_support::LogLines log;
    std::vector<std::string> reports;  // "call data"
    std::vector<std::string> infos;

    AdmobTest() {
        engine::ClassStateRegistry::resetAll();
        AdmobDlg::plugIn(&sdk, "secret-key", kIsl, kRwd);
        shell::links->publicAvatarRPC = [this](const std::string& c, const std::string& d) {
            reports.push_back(c + " " + d);
        };
        shell::links->info = [this](const std::string& t) { infos.push_back(t); };
        rt.registerScene("first", [](engine::Scene& s) { s.create("AdmobDlg").addComponent<AdmobDlg>(); });
        rt.registerScene("other", [](engine::Scene& s) { s.create("camera"); });
        rt.loadSceneNow("first");
        rt.frame();
        EXPECT_EQ(sdk.key, "secret-key");
        sdk.initDone();
    }
    ~AdmobTest() override { engine::ClassStateRegistry::resetAll(); }

    AdmobDlg& dlg() { return *AdmobDlg::_instance->get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame();
    }
    // Runs frames until game time has moved on by `seconds`.
    void wait(float seconds) {
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() + 1e-4f < until) rt.frame();
    }
    void watch(int type) {
        sdk.videoReady = true;
        dlg().startRewardVideo(type);
    }
};

TEST_F(AdmobTest, StartsTheSdkThenRegistersAndLoadsBothUnits) {
    const std::vector<std::string> expected = {"initialize", "setInterstitialCallbacks",
                                               std::string("loadInterstitial ") + kIsl,
                                               "setRewardedCallbacks", std::string("loadRewardedAd ") + kRwd};
    std::vector<std::string> firstCalls(sdk.calls.begin(), sdk.calls.begin() + 5);
    EXPECT_EQ(firstCalls, expected);
    EXPECT_TRUE(log.has("Advert SDK initialised"));
    // The key goes to the SDK and nowhere else.
    EXPECT_FALSE(log.mentions("secret-key"));

    // A second scheduler, made by loading the first scene again, stays inert.
    rt.loadScene("first");
    frames(2);
    ASSERT_TRUE(AdmobDlg::_instance.get());
    EXPECT_EQ(sdk.count("initialize"), 1);
    EXPECT_EQ(AdmobDlg::_instance->get()->gameObject().scene().name(), rt.persistentScene().name());
}

TEST_F(AdmobTest, InterstitialPacing) {
    // Defaults: the first game over shows a loaded interstitial at once; another within 10 s not.
    sdk.interstitialReady = true;
    EXPECT_TRUE(dlg().showAllAd(true));
    EXPECT_TRUE(dlg().showAllAd(false));
    EXPECT_EQ(sdk.count(std::string("showInterstitial ") + kIsl), 1);
    EXPECT_EQ(AdmobDlg::iAllGameCnt, 1);
    sdk.interstitialReady = true;
    wait(9.5f);
    EXPECT_FALSE(dlg().showAllAd(true));
    wait(1);
    EXPECT_TRUE(dlg().showAllAd(true));
    sdk.interstitialReady = false;
    EXPECT_FALSE(dlg().showAllAd(true)) << "nothing loaded";
}

TEST_F(AdmobTest, InterstitialPacingFromTheServer) {
    // 2|30|...: more than 2 counted games and 30 s since the last interstitial.
    AdmobDlg::serverInitAllAdmobTimeConfig("2|30|32|32|0|5|2");
    sdk.interstitialReady = true;
    EXPECT_FALSE(dlg().showAllAd(false)) << "game 1";
    EXPECT_FALSE(dlg().showAllAd(false)) << "game 2";
    EXPECT_TRUE(dlg().showAllAd(true)) << "game 3, only checking";
    EXPECT_TRUE(dlg().showAllAd(false)) << "game 3";
    EXPECT_EQ(AdmobDlg::lastShowAdmobGameCnt, 3);
    sdk.interstitialReady = true;
    EXPECT_FALSE(dlg().showAllAd(false)) << "game 4";
    EXPECT_FALSE(dlg().showAllAd(false)) << "game 5";
    EXPECT_FALSE(dlg().showAllAd(true)) << "game 6, too soon";
    wait(30.5f);
    EXPECT_TRUE(dlg().showAllAd(true)) << "game 6";
    EXPECT_EQ(sdk.count(std::string("showInterstitial ") + kIsl), 1);
}

TEST_F(AdmobTest, ServerStrings) {
    struct Case {
        const char* text;
        int minGames, interval, request, loadVideo, banner, upkeep, afterVideo;
        bool error;
    };
    const Case cases[] = {
        {"1|2|3", 0, 10, 32, 32, 0, 5, 2, true},
        {"-1|20|32|32|0|5|2", 0, 20, 32, 32, 0, 5, 2, false},
        {" 1 | 0 | 40 | 50 | 3 | 6 | 7 | 99 ", 1, 0, 40, 50, 3, 6, 7, false},
        // A field that is no number ends the parse: the fields before it stay set.
        {"4|15|x|50|3|6|7", 4, 15, 32, 32, 0, 5, 2, true},
        {"", 0, 10, 32, 32, 0, 5, 2, true},
    };
    for (const Case& c : cases) {
        engine::ClassStateRegistry::resetAll();
        log.clear();
        AdmobDlg::serverInitAllAdmobTimeConfig(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdmobDlg::iMinShowInterstitialGameCnt, c.minGames);
        EXPECT_EQ(AdmobDlg::iShowInterstitialInterval, c.interval);
        EXPECT_EQ(AdmobDlg::iRequestInterstitialInterval, c.request);
        EXPECT_EQ(AdmobDlg::iLoadVideoInterval, c.loadVideo);
        EXPECT_EQ(AdmobDlg::iShowBannerInterval, c.banner);
        EXPECT_EQ(AdmobDlg::iMinAutoUpdateAdInterval, c.upkeep);
        EXPECT_EQ(AdmobDlg::iAfterVideoOverInterval, c.afterVideo);
        EXPECT_EQ(!log.errors.empty(), c.error);
        EXPECT_EQ(log.has(std::string("serverInitAllAdmobTimeConfig Set: ") + c.text), !c.error);
    }

    engine::ClassStateRegistry::resetAll();
    AdmobDlg::setInterstitialInterval(0);
    AdmobDlg::setInterstitialInterval(-3);
    EXPECT_EQ(AdmobDlg::iShowInterstitialInterval, 10);
    AdmobDlg::setInterstitialInterval(25);
    EXPECT_EQ(AdmobDlg::iShowInterstitialInterval, 25);

    // The newcomer string: three of its fields belong to the game configuration.
    int canComment = -5, classicLength = -5, royaleRank = -5;
    shell::links->setCanCommentMinGameCnt = [&](int v) { canComment = v; };
    shell::links->setMinCommentClassicModeLength = [&](int v) { classicLength = v; };
    shell::links->setMinCommentPveRoyaleModeRank = [&](int v) { royaleRank = v; };
    AdmobDlg::serverInitNewbeeAdsConfig("1|0|3|2|10000|1|90|7");
    EXPECT_EQ(AdmobDlg::iNewbeeShowAdsTime1, 1);
    EXPECT_EQ(AdmobDlg::iNewbeeShowAdsTime2, 0);
    EXPECT_EQ(canComment, 3);
    EXPECT_EQ(AdmobDlg::iShowInterstitialProtectInterval, 2);
    EXPECT_EQ(classicLength, 10000);
    EXPECT_EQ(royaleRank, 1);
    EXPECT_EQ(AdmobDlg::iColorModeShowFreeSkinInterval, 90);
    EXPECT_TRUE(log.has("serverInitNewbeeAdsConfig Set: 1|0|3|2|10000|1|90|7"));
    AdmobDlg::serverInitNewbeeAdsConfig("-1|4|-1");
    EXPECT_EQ(AdmobDlg::iNewbeeShowAdsTime1, 1);
    EXPECT_EQ(AdmobDlg::iNewbeeShowAdsTime2, 4);
    EXPECT_EQ(canComment, 3);

    // A key from the server is a secret too.
    log.clear();
    AdmobDlg::serverInitAdmobKey("server-sent-key-123");
    EXPECT_FALSE(log.mentions("server-sent-key-123"));
    EXPECT_TRUE(log.mentions("serverInitAdmobKey Set"));
}

TEST_F(AdmobTest, FailedLoadsRetryWithBackOff) {
    // Keep the upkeep out of the way so that only the retries load.
    AdmobDlg::serverInitAllAdmobTimeConfig("0|10|100000|100000|0|100000|2");
    const std::string load = std::string("loadInterstitial ") + kIsl;
    const float delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (float d : delays) {
        const int before = sdk.count(load);
        sdk.interstitial.loadFailed(kIsl, AdvertError::NoFill);
        wait(d - 0.1f);
        EXPECT_EQ(sdk.count(load), before) << "retry after " << d << " s came early";
        wait(0.2f);
        EXPECT_EQ(sdk.count(load), before + 1) << "no retry after " << d << " s";
    }
    EXPECT_TRUE(log.has("Interstitial failed to load with error code: NoFill"));
    // A success starts the sequence again.
    sdk.interstitial.loaded(kIsl);
    EXPECT_EQ(dlg().interstitialRetryAttempt, 0);
    const int before = sdk.count(load);
    sdk.interstitial.loadFailed(kIsl, AdvertError::Timeout);
    wait(2.1f);
    EXPECT_EQ(sdk.count(load), before + 1);

    // The video unit backs off on its own count; a failed display or a close reloads after 4 s.
    const std::string loadVideo = std::string("loadRewardedAd ") + kRwd;
    const int videoLoads = sdk.count(loadVideo);
    sdk.rewarded.loadFailed(kRwd, AdvertError::NetworkError);
    sdk.rewarded.displayFailed(kRwd, AdvertError::InternalError);
    wait(2.1f);
    EXPECT_EQ(sdk.count(loadVideo), videoLoads + 1);
    wait(2);
    EXPECT_EQ(sdk.count(loadVideo), videoLoads + 2);
    // A unit that is already loaded is not asked for again.
    sdk.interstitialReady = true;
    sdk.interstitial.hidden(kIsl);
    wait(4.1f);
    EXPECT_EQ(sdk.count(load), before + 1);
}

TEST_F(AdmobTest, RewardsReachTheRequesterOnTheFrameAfterTheClose) {
    engine::GameObject& screen = rt.activeScene()->create("relive");
    int relived = 0, tripled = 0;
    AdmobDlg::registerRewardCallback(AdmobDlg::realiveType, screen, [&] { ++relived; });
    AdmobDlg::registerRewardCallback(AdmobDlg::commonRewardType, screen, [&] { ++tripled; });
    shell::links->tripledRewardExtra = [] { return 2 * 40; };

    // Reward, then close: called back once, on the next frame.
    watch(AdmobDlg::realiveType);
    EXPECT_EQ(sdk.count(std::string("showRewardedAd ") + kRwd), 1);
    sdk.rewarded.rewardReceived(kRwd, "coins", 1);
    sdk.rewarded.hidden(kRwd);
    EXPECT_EQ(relived, 0);
    rt.frame();
    EXPECT_EQ(relived, 1);
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, 0);
    EXPECT_EQ(reports, std::vector<std::string>{"onFinishRewardedVideo realiveType"});
    EXPECT_EQ(infos, std::vector<std::string>{"Congratulation! Relive"});

    // Close, then the reward, both before the next frame: still dispatched.
    watch(AdmobDlg::commonRewardType);
    sdk.rewarded.hidden(kRwd);
    sdk.rewarded.rewardReceived(kRwd, "coins", 1);
    rt.frame();
    EXPECT_EQ(tripled, 1);
    EXPECT_EQ(reports.back(), "addGoldMoney 80");

    // Close, a frame, then the reward: reported, never called back, and dropped at the next show.
    watch(AdmobDlg::realiveType);
    sdk.rewarded.hidden(kRwd);
    rt.frame();
    sdk.rewarded.rewardReceived(kRwd, "coins", 1);
    rt.frame();
    EXPECT_EQ(relived, 1);
    EXPECT_EQ(reports.back(), "onFinishRewardedVideo realiveType");
    watch(AdmobDlg::realiveType);
    sdk.rewarded.hidden(kRwd);
    rt.frame();
    EXPECT_EQ(relived, 1);
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, AdmobDlg::realiveType) << "closed early keeps the type";

    // No video ready: nothing is shown and nothing comes back.
    const int shows = sdk.count(std::string("showRewardedAd ") + kRwd);
    sdk.videoReady = false;
    dlg().startRewardVideo(AdmobDlg::commonRewardType);
    EXPECT_EQ(sdk.count(std::string("showRewardedAd ") + kRwd), shows);
}

TEST_F(AdmobTest, RewardTypesWithoutARequester) {
    // The 10-coin video has no requester: its reward is sent and the type cleared at once.
    watch(AdmobDlg::jinbiType);
    sdk.rewarded.rewardReceived(kRwd, "coins", 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"addGoldMoney 10", "onFinishRewardedVideo jinbiType"}));
    EXPECT_EQ(infos, std::vector<std::string>{"Add 10 gold"});
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, 0);

    // A relive requester that left before the close: the server still hears of it, nobody is
    // called, and the video is done with.
    int called = 0;
    {
        engine::GameObject& screen = rt.activeScene()->create("fight");
        AdmobDlg::registerRewardCallback(AdmobDlg::skyType, screen, [&] { ++called; });
        watch(AdmobDlg::skyType);
        sdk.rewarded.rewardReceived(kRwd, "coins", 1);
        rt.loadScene("other");
        rt.frame();
    }
    sdk.rewarded.hidden(kRwd);
    rt.frame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(reports.back(), "onFinishRewardedVideo realiveType");
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, 0);
    EXPECT_FALSE(AdmobDlg::bFinishVideoForRelive);
}

TEST_F(AdmobTest, LuckyGiftGate) {
    sdk.videoReady = true;
    auto games = [&](int n) {
        for (int i = 0; i < n; ++i) dlg().addAllGameCnt();
    };
    games(4);
    EXPECT_FALSE(AdmobDlg::canShowLuckRubyLibao()) << "before 60 s of game time";
    wait(60.5f);
    AdmobDlg::iAllGameCnt = 3;
    EXPECT_FALSE(AdmobDlg::canShowLuckRubyLibao()) << "before the fourth game";
    AdmobDlg::iAllGameCnt = 4;
    sdk.videoReady = false;
    EXPECT_FALSE(AdmobDlg::canShowLuckRubyLibao()) << "no video";
    sdk.videoReady = true;
    EXPECT_TRUE(AdmobDlg::canShowLuckRubyLibao());
    // Then three games and 60 seconds must pass.
    games(3);
    EXPECT_FALSE(AdmobDlg::canShowLuckRubyLibao());
    wait(59);
    EXPECT_FALSE(AdmobDlg::canShowLuckRubyLibao());
    wait(1.5f);
    EXPECT_TRUE(AdmobDlg::canShowLuckRubyLibao());
}

}  // namespace
