/*
 * Checks the small helpers for action times, flags, counters, the store page, ads and scene
 * loading. Time comes from a clock that the fixture moves by hand, and results are read back
 * through the preferences, the device or the active scene.
 */
#include "config/utils.hpp"

#include "config/player_prefs.hpp"
#include "config_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"

#include <chrono>

namespace {

struct UtilsTest : configtest::Fixture {
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1700000000);
    UtilsTest() {
        engine::WallClock::setSource([this] { return now; });
    }
    // The source reads a member of this fixture, so it is taken away before that member is gone.
    ~UtilsTest() override { engine::WallClock::setSource({}); }
    void pass(double seconds) {
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }
};

TEST_F(UtilsTest, AnActionIsAvailableAgainOnlyOnceItsTimeHasPassed) {
    CPlayerPrefs::useRijndael(true);
    // The first question about an action answers no and stores the present time as its stamp.
    EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
    EXPECT_TRUE(CPlayerPrefs::HasKey("x_time"));
    pass(59.9);
    EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
    // This brings the wait to exactly 60 seconds, which is enough. It also shows that the refused
    // question at 59.9 did not move the stamp.
    pass(0.1);
    EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, false));

    // With the last argument true, an action without a stamp is available at once and none is
    // written.
    EXPECT_TRUE(CUtils::IsActionAvailable("y", 60, true));
    EXPECT_FALSE(CPlayerPrefs::HasKey("y_time"));
}

TEST_F(UtilsTest, StampsAreLocalWallClockSecondsAndStayPlain) {
    CPlayerPrefs::useRijndael(true);
    EXPECT_EQ(CUtils::GetActionDeltaTime("never"), 0);
    EXPECT_EQ(CUtils::GetActionTime("never"), 0);
    const double t0 = CUtils::GetCurrentTime();
    CUtils::SetActionTime("gift");
    pass(12.5);
    EXPECT_DOUBLE_EQ(CUtils::GetActionDeltaTime("gift"), 12.5);
    EXPECT_DOUBLE_EQ(CUtils::GetActionTime("gift"), t0);
    CUtils::SetActionTime("gift", 100);
    // The raw store holds readable text although encryption was switched on above.
    EXPECT_EQ(storage->preferences().getString("gift_time"), "100");
    // With no time-zone correction: the local reading of the clock, as if it were UTC.
    std::time_t whole = 1700000000;
    std::tm local{};
    localtime_r(&whole, &local);
    // timegm takes the local fields as UTC, so in a zone two hours ahead the expected value is
    // 1700007200.
    EXPECT_DOUBLE_EQ(t0, static_cast<double>(timegm(&local)));
}

TEST_F(UtilsTest, FlagsCountersAndTheStorePage) {
    CPlayerPrefs::useRijndael(true);
    EXPECT_FALSE(CUtils::IsBuyItem());
    CUtils::SetBuyItem();
    EXPECT_TRUE(CUtils::IsBuyItem());
    EXPECT_EQ(CUtils::GetNumofEnterScene("mergeScene"), 0);
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("mergeScene"), 1);
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("mergeScene"), 2);
    EXPECT_TRUE(CPlayerPrefs::HasKey("numof_enter_scene_mergeScene"));

    CUtils::androidPackageID = std::string("org.example.snakes");
    EXPECT_FALSE(CUtils::IsGameRated());
    CUtils::RateGame();
    EXPECT_TRUE(CUtils::IsGameRated());
    EXPECT_EQ(engine::Device::urlsOpened(), 1);
    EXPECT_EQ(engine::Device::lastUrl(), "market://details?id=org.example.snakes");
}

TEST_F(UtilsTest, AnInterstitialIsAskedForOnlyWhileTheSchedulerIsThere) {
    // With no scheduler set the call does nothing, so the count below is 1 after two calls.
    CUtils::ShowInterstitialAd();
    int asked = 0;
    CUtils::showInterstitial = std::function<void()>([&] { ++asked; });
    CUtils::ShowInterstitialAd();
    EXPECT_EQ(asked, 1);
}

struct Fader : engine::Behaviour<Fader> {
    void awake() override { CUtils::screenFader = engine::Ref<engine::Component>(this); }
};

TEST_F(UtilsTest, LoadingBehindTheFaderWaitsForTheFadeOut) {
    rt->registerScene("main", [](engine::Scene& s) {
        s.create("fader").addComponent<Fader>();
        s.create("menu");
    });
    rt->registerScene("second", [](engine::Scene& s) { s.create("marker"); });
    rt->loadSceneNow("main");
    engine::GameObject* fader = rt->findObject("fader");
    // Keeps the fader through the change of scene, so it is not lost with the scene that made it.
    fader->dontDestroyOnLoad();
    frames(1);

    // Scenes are numbered in the order they were registered: 0 is "main", 1 is "second".
    CUtils::LoadScene(1, true);
    frames(21);  // 0.35 s
    EXPECT_EQ(rt->activeScene()->name(), "main");
    // Now at 24 frames, or 0.4 s, by which the fade is over and the scene has changed.
    frames(3);
    EXPECT_EQ(rt->activeScene()->name(), "second");

    CUtils::LoadScene(0, false);
    frames(1);
    EXPECT_EQ(rt->activeScene()->name(), "main");
    engine::Ref<engine::GameObject> menu(rt->findObject("menu"));
    // Loading "main" made a new Fader, which set itself as the fader. It is cleared so that the
    // reload has nothing to wait for and comes in one frame, even with fading asked for.
    CUtils::screenFader = engine::Ref<engine::Component>();
    CUtils::ReloadScene(true);
    frames(1);
    // The scene's name is the same before and after, so the emptied reference to the old menu is
    // what proves the reload.
    EXPECT_FALSE(menu);
    EXPECT_EQ(rt->activeScene()->name(), "main");
}

}  // namespace
