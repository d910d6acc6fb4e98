// The relive offer: when it is made, its countdown, the ruby and video relives and giving up.
#include "match_fixture.hpp"

#include "config/currency_controller.hpp"
#include "config/game_config.hpp"

namespace {

struct FightManagerRelive : arenatest::MatchFixture {
    engine::GameObject* me = nullptr;
    // The mode is set before the match starts. The snake is then made the player's through
    // playerHeadAll, and a frame runs so that the match has seen it before a test begins.
    void SetUp() override {
        FightManager::mode = GameConfig::classicMode;
        startMatch();
        me = &snake(44, "me");
        FightManager::playerHeadAll = engine::Ref<engine::GameObject>(*me);
        frames(1);
    }
    bool panelShown() const { return fm->restartByAdmobVideoPanel->activeSelf(); }
};

TEST_F(FightManagerRelive, WithoutAReadyVideoNoOfferIsMadeWhateverTheRubies) {
    // Currency 2 is the rubies; 100 of them would pay for many relives, yet the video alone
    // decides.
    CurrencyController::SetBalance(2, 100);
    sdk.videoReady = false;
    EXPECT_FALSE(fm->checkCanRelive());
    sdk.videoReady = true;
    EXPECT_TRUE(fm->checkCanRelive());
}

TEST_F(FightManagerRelive, TheSixthEndOfAMatchGetsNoOffer) {
    CurrencyController::SetBalance(2, 100);
    // Each round opens an offer and pays 3 rubies for it, which uses up one of five chances: 100 -
    // 5 * 3 = 85.
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(fm->checkCanRelive()) << k;
        fm->startReliveCountDown();
        fm->clickRubyReliveBtn();
        frames(1);
    }
    EXPECT_FALSE(fm->checkCanRelive());
    EXPECT_EQ(CurrencyController::GetBalance(2), 85);
}

TEST_F(FightManagerRelive, TheOfferCountsDownFromFiveAndEndsAtZero) {
    fm->startReliveCountDown();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(FightManager::bPlayerStopMoveFlag);
    EXPECT_EQ(fm->reliveLengthNumLabel->text(), "44");
    std::vector<std::string> shown{fm->reliveCountdownLabel->text()};
    for (int k = 0; k < 5; ++k) {
        seconds(1);
        shown.push_back(fm->reliveCountdownLabel->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    frames(2);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(FightManager::bPlayerStopMoveFlag) << "the snake stays frozen on its way out";
    // Two more seconds show that the count stops at 0 and does not run on below it.
    seconds(2);
    EXPECT_EQ(fm->reliveCountdownLabel->text(), "0");
}

TEST_F(FightManagerRelive, ExactlyThreeRubiesPayAndTwoDoNot) {
    CurrencyController::SetBalance(2, 2);
    fm->startReliveCountDown();
    EXPECT_EQ(fm->ownRubyCntLabel->text(), "2");
    seconds(1);
    fm->clickRubyReliveBtn();
    EXPECT_EQ(fm->simpleTextLabel->text(), "Not enough rubies!");
    EXPECT_TRUE(FightManager::bPlayerStopMoveFlag);
    // Two seconds have gone by in all, so the label stands at 5 - 2 = 3: the refused click neither
    // stopped nor restarted it.
    seconds(1);
    EXPECT_EQ(fm->reliveCountdownLabel->text(), "3") << "the countdown goes on where it was";

    CurrencyController::SetBalance(2, 3);
    fm->clickRubyReliveBtn();
    EXPECT_EQ(CurrencyController::GetBalance(2), 0);
    EXPECT_FALSE(FightManager::bPlayerStopMoveFlag);
    EXPECT_EQ(FightManager::iUsedReliveChance, 1);
    frames(1);
    EXPECT_FALSE(panelShown());
    // Longer than the 3 s left, so a countdown still running would have reached 0.
    seconds(4);
    EXPECT_EQ(fm->reliveCountdownLabel->text(), "3") << "the countdown stopped with the relive";
}

TEST_F(FightManagerRelive, AVideoReliveWaitsForTheRewardAndEveryRequestCounts) {
    fm->startReliveCountDown();
    sdk.videoReady = false;
    fm->clickLookVideoButton();  // nothing to show: no callback will come
    sdk.videoReady = true;
    fm->clickLookVideoButton();
    // Both requests are counted, though the first had no video to show; the chance is spent on
    // asking and not on the reward.
    EXPECT_EQ(FightManager::iUsedReliveChance, 2);
    seconds(6);
    EXPECT_TRUE(panelShown()) << "no countdown while the video is asked for";
    EXPECT_TRUE(FightManager::bPlayerStopMoveFlag);

    // The advert's callbacks are played by hand, first the reward and then the closing; until they
    // come the snake stays frozen.
    sdk.rewarded.rewardReceived("r", "relive", 1);
    sdk.rewarded.hidden("r");
    frames(2);
    EXPECT_FALSE(FightManager::bPlayerStopMoveFlag);
    EXPECT_FALSE(panelShown());
}

TEST_F(FightManagerRelive, GivingUpEndsTheOfferAndAnyLaterOne) {
    fm->startReliveCountDown();
    fm->clickGiveUpButton();
    frames(1);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(fm->checkCanRelive());
}

TEST_F(FightManagerRelive, TheLimitClockStandsWhileTheOfferIsOpen) {
    FightManager::mode = GameConfig::limitMode;
    rt->loadSceneNow("fight");
    frames(1);
    // The reload made a new FightManager, so the test goes on with this one and not with fm.
    FightManager* limit = FightManager::_instance->get();
    ASSERT_NE(limit, nullptr);
    EXPECT_TRUE(limit->timeLabel->gameObject().activeSelf());
    EXPECT_EQ(limit->timeLabel->text(), "05:00");
    seconds(1);
    EXPECT_EQ(limit->timeLabel->text(), "04:59");
    limit->startReliveCountDown();
    seconds(3);
    EXPECT_EQ(limit->timeLabel->text(), "04:59");
    // A refused click leaves the offer open and the clock standing; once the relive is paid for,
    // the clock goes on from 04:59.
    limit->clickRubyReliveBtn();  // no rubies
    CurrencyController::SetBalance(2, 3);
    limit->clickRubyReliveBtn();
    seconds(1);
    EXPECT_EQ(limit->timeLabel->text(), "04:58");
}

}  // namespace
