// The result screen in the real game: what it shows, keeps and sends after each kind of match, the
// newcomer's first two screens, the one offer, and the buttons that leave it.
#include "real_game.hpp"

#include "arena/game_over/game_over.hpp"
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "shell/services/admob_dlg.hpp"

#include <fmt/format.h>

namespace {

using testing_support::FiredIn;

// Drives the whole game by text commands: ok() sends one and tells whether it worked, state()
// reads back the scene and its buttons. A test sets the saved data it needs, calls finish() to
// open the result, then checks the screen's labels and objects and the calls it has fired.
struct ResultScreen : testing_support::RealGame {
    void SetUp() override {
        RealGame::SetUp();
        // Long enough for the advert stand-in to have a video loaded.
        ok("wait 1");
    }
    // The match just ended, then the result screen over it.
    void finish(int mode, int length, int kills, int gold, int rank = 0) {
        // The result is left in FightManager's static fields before the scene opens, since the
        // screen reads it from there. Events fired earlier are dropped, so what a test takes next
        // came from this result.
        FightManager::mode = mode;
        FightManager::playerLength = length;
        FightManager::kill = kills;
        FightManager::collectGoldNum = gold;
        FightManager::royaleRank = rank;
        takeFired();
        open("gameOver");
        // A failed ASSERT in a helper leaves only the helper, and the test itself goes on.
        ASSERT_EQ(state()["scene"], "gameOver");
    }
    // Fetched afresh on each call, because a new opening of the result makes a new screen; call it
    // only after finish().
    GameOver& screen() { return *GameOver::_instance->get(); }
    // The interstitial that follows a result comes half a second in and stops game time until it
    // is closed; the screen's cover goes half a second after that.
    void dismissInterstitial() {
        // Polls for the close button up to 20 times, 0.1 s apart; if it has not come by then, the
        // tap below fails the test.
        for (int i = 0; i < 20 && !has(state()["buttons"], "closeAdvert"); ++i) ok("wait 0.1");
        EXPECT_TRUE(ok("tap closeAdvert"));
        ok("wait 0.6");
    }
    // An empty reference gives a placeholder text, so a label that is gone shows as a failed
    // comparison and not as a crash.
    std::string shown(const GameOver::LabelRef& l) { return l.get() ? l->text() : "<none>"; }
    bool active(const GameOver::ObjRef& o) { return o.get() && o->activeInHierarchy(); }
    std::vector<std::string> coinsAsked(const std::vector<FiredIn>& all) {
        std::vector<std::string> out;
        // The first argument names the remote call and the second is the amount, kept as text.
        for (const FiredIn& f : firedNamed(all, "publicAvatarRPC"))
            if (f.args.at(0) == "addGoldMoney") out.push_back(f.args.at(1));
        return out;
    }
};

struct RoyaleCase {
    int rank;
    int coins;
    bool winner;
};

// Without a video to offer, the screen shows the result and nothing over it.
struct ResultWithoutVideo : ResultScreen {
    // Replaces ResultScreen::SetUp outright, so the wait for a video to load does not run either.
    void SetUp() override { start("none"); }
};

TEST_F(ResultWithoutVideo, RoyaleCoinsFollowTheRank) {
    for (RoyaleCase c : {RoyaleCase{1, 20, true}, {2, 9, false}, {29, 2, false}, {30, 2, false}}) {
        SCOPED_TRACE(c.rank);
        // A count above 0 keeps this from being a first game, which brings its own coins and gift.
        GameSaveData::iNewbeeRewardCnt = 5;
        finish(GameConfig::pveRoyaleMode, 0, 3, 0, c.rank);
        EXPECT_EQ(shown(screen().royaleMoneyNumLabel), fmt::format("+{}", c.coins));
        EXPECT_EQ(shown(screen().royaleRankNumLabel), std::to_string(c.rank));
        EXPECT_EQ(shown(screen().royaleTipsLabel), c.winner
                                                       ? LocalizedTerms::WINNER_WINNER__CHICKEN_DINNER_()
                                                       : LocalizedTerms::don_t_give_up__keep_on_going_());
        EXPECT_TRUE(active(screen().arrRoyaleShowObj.front()));
        EXPECT_FALSE(active(screen().arrRoyaleHideObj.front()));
        const auto sent = takeFired();
        EXPECT_EQ(coinsAsked(sent), std::vector<std::string>{std::to_string(c.coins)});
        const auto records = firedNamed(sent, "sendUserRecord");
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front(),
                  (FiredIn{"sendUserRecord", {"pveRoyaleModeRank", std::to_string(c.rank)}}));
        EXPECT_EQ(records.size(), c.winner ? 2u : 1u);
    }
}

TEST_F(ResultScreen, AShortSnakeCountsAsTenInTheRecordsButShowsItsLength) {
    GameSaveData::iNewbeeRewardCnt = 5;
    GameSaveData::maxClassicLength = 8;
    // A length of 7 is raised to 10 for the records, which beats the saved 8; the bare 7 would
    // not.
    finish(GameConfig::classicMode, 7, 2, 5);
    EXPECT_EQ(shown(screen().lengthLabel), "7");
    EXPECT_EQ(shown(screen().killLabel), "2");
    EXPECT_EQ(shown(screen().commMoneyNumLabel), "+5");
    EXPECT_EQ(shown(screen().maxLengthLabel), "10");
    EXPECT_TRUE(active(screen().newRecordObj));
    EXPECT_EQ(GameSaveData::maxClassicLength, 10);
    const auto sent = takeFired();
    const std::vector<FiredIn> expected = {
        {"sendUserRecord", {"classicKill", "2"}},
        {"sendUserRecordToBase", {"classicKill", "2", GameSaveData::cPlayerName.get()}},
        {"sendUserRecord", {"classicLength", "10"}},
        {"sendUserRecordToBase", {"classicLength", "10", GameSaveData::cPlayerName.get()}},
    };
    // Taken apart by name, so the test fixes the order within each kind, kill before length, but
    // not between the two kinds.
    std::vector<FiredIn> records = firedNamed(sent, "sendUserRecord");
    const auto toBase = firedNamed(sent, "sendUserRecordToBase");
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(toBase.size(), 2u);
    EXPECT_EQ(records[0], expected[0]);
    EXPECT_EQ(toBase[0], expected[1]);
    EXPECT_EQ(records[1], expected[2]);
    EXPECT_EQ(toBase[1], expected[3]);
}

TEST_F(ResultScreen, TheFirstGameGivesTwentyCoinsAndTheNewcomersSkin) {
    finish(GameConfig::limitMode, 120, 0, 3);
    // The 3 coins collected give way to the 20 of the first game.
    EXPECT_EQ(shown(screen().commMoneyNumLabel), "+20");
    EXPECT_EQ(shown(screen().newbeeJinbiCnt), "+20");
    EXPECT_TRUE(active(screen().newbeeObj));
    EXPECT_EQ(GameSaveData::iNewbeeRewardCnt, 1);
    const auto calls = firedNamed(takeFired(), "publicAvatarRPC");
    const std::vector<FiredIn> expected = {{"publicAvatarRPC", {"getLuckSkin", "changE", "cell"}},
                                           {"publicAvatarRPC", {"setUseSkin", "changE", "cell"}},
                                           {"publicAvatarRPC", {"addGoldMoney", "20", "cell"}}};
    EXPECT_EQ(calls, expected);
    // The gift stands over the screen: leaving waits until it is closed.
    EXPECT_FALSE(ok("tap RestartButton"));
    // The button methods are also called directly, since the refused tap does not reach them; they
    // must hold the player back by themselves while the gift is open.
    screen().RestartButton();
    screen().jumpBackMain();
    ok("wait 0.3");
    EXPECT_EQ(state()["scene"], "gameOver");
    EXPECT_TRUE(ok("tap closeRewardButton"));
    EXPECT_TRUE(ok("tap jumpBackMain"));
    ok("wait 0.3");
    EXPECT_EQ(state()["scene"], "main");
}

TEST_F(ResultWithoutVideo, RestartPlaysTheSameModeAgain) {
    GameSaveData::iNewbeeRewardCnt = 5;
    finish(GameConfig::limitMode, 300, 1, 4);
    EXPECT_TRUE(ok("tap RestartButton"));
    ok("wait 0.5");
    EXPECT_EQ(state()["scene"], "fight");
    EXPECT_EQ(FightManager::mode, GameConfig::limitMode);
    const auto records = firedNamed(takeFired(), "sendUserRecord");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back(), (FiredIn{"sendUserRecord", {"enterFight", "1001"}}));
}

TEST_F(ResultScreen, TheRatingPromptOpensOnceARun) {
    AdmobDlg::iAllGameCnt = 3;
    GameSaveData::iNewbeeRewardCnt = 5;
    finish(GameConfig::classicMode, 10000, 0, 3);
    ok("wait 0.2");
    EXPECT_TRUE(active(screen().commentObj));
    // The advert stands in front and stops game time, so it has to go before the prompt can be
    // tapped.
    dismissInterstitial();
    EXPECT_TRUE(ok("tap jumpComment"));
    const auto calls = firedNamed(takeFired(), "publicAvatarRPC");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), (FiredIn{"publicAvatarRPC", {"rateInGooglePlay", "1", "cell"}}));

    finish(GameConfig::classicMode, 10000, 0, 3);
    ok("wait 0.2");
    EXPECT_FALSE(active(screen().commentObj));
    EXPECT_TRUE(active(screen().videoRewardObj) || active(screen().luckRewardObj));
}

TEST_F(ResultScreen, TripledCoinsAddTwiceTheCoinsAfterTheVideo) {
    GameSaveData::iNewbeeRewardCnt = 5;
    finish(GameConfig::classicMode, 100, 0, 8);
    // Closes whatever the result has opened and calls up the waiting offer directly, so the test
    // does not hang on which offer came first.
    screen().closeRewardDlg();
    screen().showWaitReward();
    ok("wait 0.1");
    takeFired();
    EXPECT_TRUE(ok("tap lookVideoButton"));
    ok("wait 3.5");
    EXPECT_TRUE(ok("tap closeAdvert"));
    ok("wait 0.2");
    // The result had already sent its 8 coins, dropped above by takeFired(), so tripling adds only
    // 2 * 8 = 16 and the labels show 8 + 16 = 24.
    EXPECT_EQ(coinsAsked(takeFired()), std::vector<std::string>{"16"});
    EXPECT_TRUE(active(screen().videoOverObj));
    EXPECT_FALSE(active(screen().waitShowObj));
    EXPECT_EQ(shown(screen().rewardMoneyNumLabel), "+24");
    EXPECT_EQ(shown(screen().commMoneyNumLabel), "+24");
}

TEST_F(ResultScreen, WithoutTheAdvertSchedulerOnlyTheResultIsSent) {
    // No scheduler at all: no gift, no offer, and the newcomer counter stays.
    AdmobDlg* scheduler = AdmobDlg::_instance->get();
    ASSERT_TRUE(scheduler);
    engine::destroy(scheduler->gameObject());
    // Lets the destruction take effect before the result looks for the scheduler.
    ok("wait 0.05");
    finish(GameConfig::classicMode, 50, 1, 3);
    EXPECT_EQ(GameSaveData::iNewbeeRewardCnt, 0);
    EXPECT_FALSE(active(screen().allRewardObj));
    // The counter is still 0, so this pays as a first game: 20 coins and not the 3 collected.
    EXPECT_EQ(coinsAsked(takeFired()), std::vector<std::string>{"20"});
}

}  // namespace
