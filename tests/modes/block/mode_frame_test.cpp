// The portrait frame as the block game runs it: how a game ends and pays, the tripled reward, the
// relive offer and the menu gifts.
#include "block_game.hpp"

#include "config/game_config.hpp"
#include "config/player_prefs.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_group.hpp"

namespace {

using blocktest::BlockGame;
using G = GameController;

// Each test starts a level or endless game from the menu, moves it on by tapping buttons or by
// calling the manager directly, and then reads the outcome in the manager's fields and labels, the
// stored preferences and the messages heard by the server side. Taps show what a player can reach,
// while direct calls get past covered buttons to test the manager's own guards. Score, pause and
// game state are statics of GameController, so a test can set them in the middle of a game. A
// result has to be closed before the next game can start from the menu.
struct ModeFrame : BlockGame {
    void startLevel() {
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        wait(0.1f);
    }
    void startEndless() {
        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        wait(0.1f);
    }
    // Ends an endless game at once, as if the snake had scored `score` and then been lost.
    void endEndlessWith(int score) {
        startEndless();
        G::SCORE = score;
        endGameNow();
    }
    // A label that is gone reads as "(none)", so the comparison fails with a readable message and
    // no null is dereferenced.
    std::string text(const ModeGameManager::LabelRef& l) { return l.get() ? l->text() : "(none)"; }
};

TEST_F(ModeFrame, CoinsAndRubyFollowTheScore) {
    struct Case {
        int score, coins;
    };
    // The expected values fit two coins plus one for each full 50 points, up to 40: 149 gives 2 +
    // 2 = 4, 150 gives 2 + 3 = 5, and 1900 gives 2 + 38 = 40, where the cap begins.
    for (Case c : {Case{0, 2}, Case{99, 3}, Case{149, 4}, Case{150, 5}, Case{1899, 39}, Case{1900, 40},
                   Case{99999, 40}})
        EXPECT_EQ(ModeGameManager::coinsFor(c.score, 50, 0), c.coins) << c.score;

    // Past the first games, a ruby is earned from five coins on.
    AdmobDlg::iAllGameCnt = 10;
    for (Case c : {Case{149, 0}, Case{150, 1}}) {
        endEndlessWith(c.score);
        EXPECT_EQ(gm().iCommonRuby, c.coins) << c.score;
        EXPECT_EQ(text(gm().commonRubyText), "+" + std::to_string(c.coins));
        // The open result covers the menu, so the next round could not tap its start button
        // without this.
        ASSERT_TRUE(must("tap closeRewardButton"));
        wait(0.2f);
    }
}

TEST_F(ModeFrame, AGameEndsOnceAndPaysOnceWhateverIsPressed) {
    const int level = G::iModeLevel;
    const float before = rubies();
    startLevel();
    // The level end is touched twice and the game is lost on top of it.
    gm().addLevel();
    gm().SetGameover();
    gm().addLevel();
    // Called directly because a tap would test only whether the button can be reached, not whether
    // the manager refuses.
    gm().clickEndlessModeBtn();
    EXPECT_EQ(G::gameState, G::GameState::GAMEOVER) << "no new game while this one is ending";
    endGameNow();
    gm().SetGameover();
    gm().addLevel();
    EXPECT_EQ(G::iModeLevel, level + 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("BLOCKLEVEL"), level + 1);
    EXPECT_EQ(heardOf("pveBlockLevel"), std::vector<std::string>{fmt::format("pveBlockLevel {}", level + 1)});
    EXPECT_EQ(heardOf("pveBlockScore").size(), 1u);

    // Every close there is, pressed again and again.
    ASSERT_TRUE(must("tap closeRewardButton"));
    for (int i = 0; i < 3; ++i) {
        gm().closeRewardButton();
        gm().giveUpRewardButton();
        gm().clickCloseChapingRewardBtn();
        gm().clickGetRewardBtn();
    }
    // Long enough to outlast the automatic close of about ten seconds, so a late second payment
    // would be heard here.
    wait(11);
    EXPECT_EQ(heardOf("addGoldMoney"), std::vector<std::string>{"addGoldMoney 2"});
    EXPECT_EQ(rubies(), before + 1);
    EXPECT_FALSE(ModeGameManager::shown(gm().VIDEOREWARD_CG));
}

TEST_F(ModeFrame, AWonAndALostLevelTellTheirTitlesAndLevels) {
    // Sets the count past the first games, whose ruby comes even with few coins; the win's one
    // ruby and the loss's none then depend on the outcome.
    AdmobDlg::iAllGameCnt = 10;
    startLevel();
    gm().addLevel();
    endGameNow();
    EXPECT_TRUE(gm().LevelWinTitle->activeSelf());
    EXPECT_FALSE(gm().LevelFailTitle->activeSelf());
    EXPECT_EQ(text(gm().oldLevelText), "1");
    EXPECT_EQ(text(gm().newLevelText), "2");
    EXPECT_EQ(gm().iCommonRuby, 1);
    ASSERT_TRUE(must("tap closeRewardButton"));
    wait(0.2f);

    startLevel();
    endGameNow();
    EXPECT_TRUE(gm().LevelFailTitle->activeSelf());
    EXPECT_FALSE(gm().levelUpObj->activeSelf());
    EXPECT_EQ(gm().iCommonRuby, 0);
    // The win moves level 1 to 2 and reports 2; the loss reports the same 2 again, so losing
    // neither raises nor lowers the level.
    EXPECT_EQ(heardOf("pveBlockLevel"), (std::vector<std::string>{"pveBlockLevel 2", "pveBlockLevel 2"}));
    EXPECT_EQ(G::BESTSCORE, 0) << "level play keeps the best score";
}

TEST_F(ModeFrame, TheTripledRewardPaysThreeTimesOnce) {
    const float before = rubies();
    endEndlessWith(200);
    ASSERT_TRUE(tappable("lookRewardVideoButton"));
    EXPECT_FALSE(tappable("clickGetRewardBtn"));
    ASSERT_TRUE(must("tap lookRewardVideoButton"));
    watchVideo();
    // A score of 200 earns 2 + 4 = 6 coins and one ruby, tripled to 18 and 3.
    EXPECT_EQ(text(gm().commonCoinText), "+18");
    EXPECT_EQ(text(gm().commonRubyText), "+3");
    ASSERT_TRUE(must("tap clickGetRewardBtn"));
    // The automatic close that the video started has nothing more to pay.
    wait(11);
    gm().showVideoOverReward();
    wait(0.1f);
    EXPECT_FALSE(ModeGameManager::shown(gm().VIDEOREWARD_CG));
    EXPECT_EQ(heardOf("addGoldMoney"), std::vector<std::string>{"addGoldMoney 18"});
    EXPECT_EQ(rubies(), before + 3);
    EXPECT_EQ(CPlayerPrefs::GetInt("BESTSCORE"), 200);
}

TEST_F(ModeFrame, LeftAloneTheTripledRewardClosesItselfAndPays) {
    const float before = rubies();
    endEndlessWith(0);
    ASSERT_TRUE(must("tap lookRewardVideoButton"));
    watchVideo();
    // The two waits bracket the automatic close: the panel is still open after 9.5 seconds and
    // gone by 10.5.
    wait(9.5f);
    EXPECT_TRUE(ModeGameManager::shown(gm().VIDEOREWARD_CG));
    wait(1);
    EXPECT_FALSE(ModeGameManager::shown(gm().VIDEOREWARD_CG));
    EXPECT_EQ(heardOf("addGoldMoney"), std::vector<std::string>{"addGoldMoney 6"});
    EXPECT_EQ(rubies(), before + 3);
}

TEST_F(ModeFrame, TheResultAndTheGiftsBlockTheMenu) {
    endEndlessWith(10);
    EXPECT_FALSE(tappable("clickLevelModeBtn"));
    EXPECT_FALSE(tappable("ReturnMain"));
    gm().SetGame();
    EXPECT_EQ(G::gameState, G::GameState::MENU) << "no game starts under the result";
    gm().ReturnMain();
    wait(0.2f);
    EXPECT_EQ(run("state")["scene"], "blockScene");
    ASSERT_TRUE(must("tap closeRewardButton"));
    wait(0.2f);

    // Read after the result is closed, so that the result's own ruby is not counted with the gift.
    const float before = rubies();
    ASSERT_TRUE(must("tap jumpFreeVideoRuby3"));
    watchVideo();
    // The three rubies are in the balance before the gift is taken; the tap below only has to
    // uncover the menu.
    EXPECT_EQ(rubies(), before + 3);
    EXPECT_FALSE(tappable("clickEndlessModeBtn"));
    ASSERT_TRUE(must("tap clickGetFreeVideoRuby3Btn"));
    wait(0.2f);
    EXPECT_TRUE(tappable("clickEndlessModeBtn"));
}

TEST_F(ModeFrame, ReliveOffersFollowTheirRules) {
    startEndless();
    G::bPause = true;  // the snake stands still while the rules are tried
    // Not in the first ten seconds of a game, nor without a ready video.
    EXPECT_FALSE(gm().checkCanRelive());
    // Moves the start of the game back instead of waiting; exactly ten seconds is already enough.
    gm().fBeginTime = engine::Time::time() - 10;
    EXPECT_TRUE(gm().checkCanRelive());

    // Five offers a game, paid with rubies.
    CurrencyController::SetBalance(2, 15);
    // The pause has to be lifted first, or the check inside the loop could not tell that the
    // countdown set it.
    G::bPause = false;
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(gm().checkCanRelive()) << k;
        gm().startReliveCountDown();
        EXPECT_TRUE(G::bPause);
        const std::size_t parts = snake().BodyParts.size();
        ASSERT_TRUE(must("tap clickRubyReliveBtn"));
        EXPECT_EQ(snake().BodyParts.size(), parts + 100);
        EXPECT_FALSE(G::bPause);
    }
    EXPECT_EQ(rubies(), 0);
    EXPECT_FALSE(gm().checkCanRelive());
    EXPECT_EQ(gm().getEndlessSpeed(), 3) << "the parts that relives gave do not speed the snake up";
}

TEST_F(ModeFrame, AGiveUpOrAnExpiredCountdownEndsTheOffers) {
    startEndless();
    gm().fBeginTime = engine::Time::time() - 10;
    // One ruby short of the price of three.
    CurrencyController::SetBalance(2, 2);
    gm().startReliveCountDown();
    ASSERT_TRUE(must("tap clickRubyReliveBtn"));
    EXPECT_TRUE(G::bPause) << "two rubies buy nothing; the offer stands";
    EXPECT_EQ(text(gm().reliveCountdownText), "5");
    // Just past the five seconds of the countdown, which the refused purchase did not stop.
    wait(5.1f);
    EXPECT_FALSE(ModeGameManager::shown(gm().RELIVE_CG));
    EXPECT_FALSE(G::bPause);
    EXPECT_FALSE(gm().checkCanRelive());
    EXPECT_EQ(gm().getEndlessSpeed(), 3);

    // Clears the used offers left by the expiry; otherwise the last check could pass without the
    // give-up having done anything.
    gm().iUsedReliveChance = 0;
    gm().startReliveCountDown();
    ASSERT_TRUE(must("tap clickGiveUpButton"));
    EXPECT_FALSE(G::bPause);
    EXPECT_FALSE(gm().checkCanRelive());
}

TEST_F(ModeFrame, TheBestScoreRisesInPlayAndIsKeptAtTheEnd) {
    startEndless();
    G::SCORE = 37;
    // The running game has to see the new score before the best score and its label follow.
    wait(0.05f);
    EXPECT_EQ(G::BESTSCORE, 37);
    EXPECT_EQ(text(gm().GameBestScoreText), "37");
    EXPECT_EQ(CPlayerPrefs::GetInt("BESTSCORE"), 0) << "stored at the game over";
    endGameNow();
    EXPECT_EQ(CPlayerPrefs::GetInt("BESTSCORE"), 37);
    EXPECT_EQ(text(gm().BestScoreText), "37");
}

}  // namespace
