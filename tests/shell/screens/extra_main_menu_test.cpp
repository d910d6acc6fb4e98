// The main menu in the real game: the newcomer's rubies, the rate button's rule, the landscape
// start with its wait, the newcomer panel's hold on some modes, and a refused online start.
#include "../../arena/real_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/view/loading_fight_mgr.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "engine/object/game_object.hpp"
#include "shell/screens/extra_main_menu.hpp"
#include "shell/services/admob_dlg.hpp"

namespace {

using testing_support::FiredIn;

// Drives the main menu inside the running game, partly by scripted taps and partly by calling
// ExtraMainMenu directly. entries() takes the events fired so far and keeps the second argument of
// each "sendUserRecord" whose first is "enterFight", so it answers which modes were entered since
// the last look. Taking empties the log, so a second call sees only later starts. The mode itself
// is shared static state in FightManager.
struct MainMenu : testing_support::RealGame {
    ExtraMainMenu& menu() { return *game->app().runtime().findComponent<ExtraMainMenu>(); }
    std::vector<std::string> entries() {
        std::vector<std::string> out;
        for (const FiredIn& f : firedNamed(takeFired(), "sendUserRecord"))
            if (f.args.at(0) == "enterFight") out.push_back(f.args.at(1));
        return out;
    }
};

TEST_F(MainMenu, ANewcomerWithoutRubiesIsGivenThreeEachTimeTheMenuStarts) {
    ok("wait 0.1");
    EXPECT_EQ(CurrencyController::GetBalance(2), 3);
    const auto shown = state();
    EXPECT_TRUE(has(shown["texts"], LocalizedTerms::Success_()));
    EXPECT_TRUE(has(shown["texts"], "3"));

    // Spending all three brings the balance to 0, so the 3 seen after the menu opens again must be
    // a fresh gift and not a leftover.
    ASSERT_TRUE(CurrencyController::DebitBalance(2, 3));
    open("main");
    EXPECT_EQ(CurrencyController::GetBalance(2), 3);

    // Once the first result has been seen the gift is over.
    GameSaveData::iNewbeeRewardCnt = 1;
    GameSaveData::Save();
    ASSERT_TRUE(CurrencyController::DebitBalance(2, 3));
    open("main");
    EXPECT_EQ(CurrencyController::GetBalance(2), 0);
}

TEST_F(MainMenu, ARefusedOnlineStartStopsTheSpinnerAndKeepsTheMenuUpright) {
    ok("wait 0.1");
    menu().jumpPvpFreeMode();
    // Read with no wait after the call, so the turn has to happen inside jumpPvpFreeMode() itself.
    EXPECT_EQ(state()["width"], 1280) << "the menu turns for the arena at once";
    ok("wait 0.5");
    const auto after = state();
    EXPECT_EQ(after["scene"], "main");
    EXPECT_EQ(after["width"], 720);
    EXPECT_EQ(after["height"], 1280);
    EXPECT_TRUE(has(after["texts"], LocalizedTerms::Connecting_to_server__please_try_again_later()));
    LoadingFightMgr* spinner = LoadingFightMgr::_instance->get();
    ASSERT_TRUE(spinner);
    EXPECT_FALSE(spinner->bLoad);
    EXPECT_FALSE(spinner->loadingSprite->activeSelf());
    // The refused mode stays set, so the next start has to overwrite it.
    EXPECT_EQ(FightManager::mode, GameConfig::pvpFreeMode);
    // This look also empties the log, which is why the single "1001" below belongs to the limit
    // mode start alone.
    EXPECT_TRUE(entries().empty());
    // The menu still works.
    EXPECT_TRUE(ok("tap jumpLimitMode"));
    ok("wait 0.5");
    EXPECT_EQ(state()["scene"], "fight");
    EXPECT_EQ(entries(), std::vector<std::string>{"1001"});
}

TEST_F(MainMenu, TwoQuickLandscapeStartsBothEnterTheSecondMode) {
    ok("wait 0.1");
    takeFired();
    ASSERT_TRUE(ok("tap jumpClassicMode"));
    // Called while the first start is still waiting. Both waits run out and each sends a record,
    // but the mode is shared, so both carry 1001, the value a limit mode start records on its own.
    menu().jumpLimitMode();
    ok("wait 0.3");
    EXPECT_EQ(entries(), (std::vector<std::string>{"1001", "1001"}));
    EXPECT_EQ(FightManager::mode, GameConfig::limitMode);
}

TEST_F(MainMenu, TheNewcomerPanelHoldsBackSomeModesOnly) {
    ok("wait 0.1");
    menu().NewbeeRewardObj->setActive(true);
    EXPECT_FALSE(menu().canEnterGame());
    menu().jumpClassicMode();
    menu().jumpPveRoyaleMode();
    ok("wait 0.3");
    EXPECT_EQ(state()["scene"], "main");
    EXPECT_TRUE(entries().empty());
    // The panel is still active here, so this start does not depend on canEnterGame().
    menu().jumpLimitMode();
    ok("wait 0.3");
    EXPECT_EQ(entries(), std::vector<std::string>{"1001"});
}

TEST_F(MainMenu, TheRateButtonWaitsForThreeGamesInTheRun) {
    ok("wait 0.1");
    engine::GameObject& button = engine::createObject("CommentBtnObj");
    engine::GameObject& dot = engine::createObject("MentionCommentRedObj", &button);
    menu().CommentBtnObj = &button;
    menu().MentionCommentRedObj = &dot;
    struct Case {
        int games, clicked;
        bool shown, dotShown;
    };
    // With 2 games both stay hidden; with 3 and no click both show; with 5 and a click the button
    // stays but its dot goes. The dot's own flag is read, so hiding only the parent would not pass
    // the first case.
    for (Case c : {Case{2, 0, false, false}, {3, 0, true, true}, {5, 1, true, false}}) {
        AdmobDlg::iAllGameCnt = c.games;
        GameSaveData::iClickComment = c.clicked;
        // Started again by hand so that the rule is worked out from the new counters.
        menu().start();
        EXPECT_EQ(button.activeSelf(), c.shown) << c.games;
        EXPECT_EQ(dot.activeSelf(), c.dotShown) << c.games;
    }
}

}  // namespace
