// The sky runner as a new player meets it, through the real menu, scenes and input: the first two
// levels and a drawn one won by a player who only drags, a hole that ends the game at once, an
// obstacle that offers a relive which clears the way, and level and best score kept over a restart.
#include "sky_pilot.hpp"

#include "engine/ui/label.hpp"

namespace {

using skytest::G;
using skytest::Pilot;
using skytest::SkyGame;

struct SkyRoad : SkyGame {
    void SetUp() override {}
    // Flies until the game is over; returns whether the level was won.
    bool flyOut(float seconds = 90) {
        Pilot pilot(*this);
        for (float t = 0; t < seconds && G::gameStatus == G::GameStatus::PLAYING; t += 1.0f / 60) {
            if (ModeGameManager::shown(gm().RELIVE_CG)) break;
            pilot.fly();
        }
        pilot.lift();
        return gm().bLevelUp;
    }
    void collect() {
        afterGameOver();
        if (tappable("clickGetRewardBtn")) run("tap clickGetRewardBtn");
        toMenu();
    }
};

TEST_F(SkyRoad, FromTheMenuThroughThreeLevelsAndBackAfterARestart) {
    startGame(offline(23));
    ASSERT_TRUE(must("tap jumpSkyMode"));
    wait(1.5f);
    ASSERT_EQ(run("state")["scene"], "skyScene");
    EXPECT_EQ(gm().ReadyLevelText->text(), "1");

    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        EXPECT_TRUE(flyOut()) << "level " << level << " is won; the head stopped at z " << head().z;
        EXPECT_EQ(G::iModeLevel, level + 1);
        collect();
    }

    // Endless play for a best score: straight on until something ends it.
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    flyOut(12);
    if (ModeGameManager::shown(gm().RELIVE_CG)) {
        ASSERT_TRUE(must("tap clickGiveUpButton"));
    }
    if (G::gameStatus == G::GameStatus::PLAYING) gm().SetGameover();
    const int best = G::BESTSCORE;
    collect();

    // After a restart the level and the best score are there.
    startSkyGame(23, true);
    EXPECT_EQ(G::iModeLevel, 4);
    EXPECT_EQ(G::BESTSCORE, best);
    EXPECT_EQ(gm().ReadyLevelText->text(), "4");
}

TEST_F(SkyRoad, AnObstacleOffersAReliveThatClearsTheWay) {
    startSkyGame(29);
    const float before = rubies() + 3;
    CurrencyController::CreditBalance(2, 3);
    // Ten seconds of open track, then an obstacle straight ahead.
    playCourse({1, 1, 1, 1, 1, 19, 1000});
    for (int i = 0;
         i < 900 && !ModeGameManager::shown(gm().RELIVE_CG) && G::gameStatus == G::GameStatus::PLAYING; ++i)
        wait(1.0f / 60);
    ASSERT_TRUE(ModeGameManager::shown(gm().RELIVE_CG));
    EXPECT_TRUE(G::bPause);
    const float z = head().z;
    wait(1);
    EXPECT_FLOAT_EQ(head().z, z) << "the snake stands while the offer stands";
    ASSERT_TRUE(must("tap clickRubyReliveBtn"));
    EXPECT_FLOAT_EQ(rubies(), before - 3);
    for (const auto& r : course().dictShowObj[SkyModeGenerator::ObjType::Obs])
        EXPECT_GT(r->transform().position().z, z + 20) << "nothing left in the way";
    // Straight on to the end of the level.
    for (int i = 0; i < 600 && G::gameStatus == G::GameStatus::PLAYING; ++i) wait(0.05f);
    EXPECT_TRUE(gm().bLevelUp);
}

TEST_F(SkyRoad, WithoutAReliveAnObstacleEndsTheGame) {
    startSkyGame(31);
    // Too soon for an offer: the obstacle ends the game at once.
    playCourse({999, 19, 1000});
    for (int i = 0; i < 200 && G::gameStatus == G::GameStatus::PLAYING; ++i) wait(0.05f);
    EXPECT_EQ(G::gameStatus.get(), G::GameStatus::GAMEOVER);
    EXPECT_FALSE(ModeGameManager::shown(gm().RELIVE_CG));
    collect();
    EXPECT_TRUE(gm().LevelFailTitle->activeSelf());
}

}  // namespace
