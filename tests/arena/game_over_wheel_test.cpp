// The lucky wheel of the result screen: the weighted draw, the free spin of the second game, the
// highlight's run round the wheel, what each prize grants, and a spin pressed during a spin.
#include "real_game.hpp"

#include "arena/game_over/game_over.hpp"
#include "arena/match/fight_manager.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "shell/services/admob_dlg.hpp"

namespace {

using testing_support::FiredIn;

TEST(GameOverDraw, WeightsSplitTheDrawInTableOrder) {
    EXPECT_EQ(GameOver::totalPrizeWeight(), 355);
    const std::pair<int, const char*> cases[] = {{0, "Coin20"},      {99, "Coin20"},  {100, "Coin50"},
                                                 {145, "Ruby3"},     {334, "changE"}, {335, "baXiGouGou"},
                                                 {354, "baXiGouGou"}};
    for (auto [r, prize] : cases) EXPECT_EQ(GameOver::prizeForDraw(r), prize) << r;
}

struct Wheel : testing_support::RealGame {
    void SetUp() override {
        RealGame::SetUp();
        ok("wait 1");
        FightManager::mode = GameConfig::classicMode;
        FightManager::playerLength = 80;
    }
    GameOver& screen() { return *GameOver::_instance->get(); }
    bool active(const GameOver::ObjRef& o) { return o.get() && o->activeInHierarchy(); }
    int highlighted() {
        int lit = -1, count = 0;
        for (std::size_t i = 0; i < screen().arrLuckItemList.size(); ++i)
            if (engine::GameObject* glow = screen().arrLuckItemList[i]->find("ChouJiangBgRedSprite");
                glow && glow->activeSelf()) {
                lit = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? lit : -count - 1;
    }
};

TEST_F(Wheel, TheSecondGameOpensItAndItsFirstSpinIsFree) {
    GameSaveData::iNewbeeRewardCnt = 1;
    open("gameOver");
    EXPECT_TRUE(active(screen().luckRewardObj));
    EXPECT_TRUE(active(screen().luckShowDefaultObj));
    EXPECT_FALSE(active(screen().luckResultObj));
    EXPECT_EQ(GameSaveData::iNewbeeRewardCnt, 2);
    ASSERT_EQ(screen().arrLuckItemList.size(), 12u);

    ASSERT_TRUE(ok("tap clickLuckLookVideoButton"));
    EXPECT_EQ(GameSaveData::iNewbeeRewardCnt, 3);
    EXPECT_TRUE(screen().spinning());
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, 0) << "the free spin needs no video";
    ok("wait 0.05");
    const int steps = screen().iLuckItemIndex;
    ASSERT_GE(steps, 24);
    ASSERT_LT(steps, 36);

    // One tile lit at a time, a tile every 0.2 s, and twice round before it stops.
    ok("wait 1.0");
    EXPECT_EQ(highlighted(), 5);
    ok("wait " + std::to_string(0.2 * steps - 1.0 + 0.5));
    EXPECT_EQ(highlighted(), steps % 12);
    EXPECT_FALSE(active(screen().luckResultObj));
    takeFired();
    ok("wait 2");
    EXPECT_TRUE(active(screen().luckResultObj));
    EXPECT_FALSE(screen().spinning());
    ASSERT_EQ(screen().showGetLuckItemObject->childCount(), 1);
    const std::string prize = screen().arrLuckItemList[static_cast<std::size_t>(steps % 12)]->name();
    EXPECT_EQ(screen().showGetLuckItemObject->child(0)->name(), prize);
    const auto calls = firedNamed(takeFired(), "publicAvatarRPC");
    if (prize.starts_with("Coin"))
        EXPECT_EQ(calls,
                  (std::vector<FiredIn>{{"publicAvatarRPC", {"addGoldMoney", prize.substr(4), "cell"}}}));
    else if (prize.starts_with("Ruby"))
        EXPECT_TRUE(calls.empty());
    else
        EXPECT_EQ(calls.size(), 2u);

    // With a video ready, confirming opens the wheel again for a spin that costs one.
    ASSERT_TRUE(ok("tap clickConfirmGetRewardButton"));
    EXPECT_TRUE(active(screen().luckShowDefaultObj));
    ASSERT_TRUE(ok("tap clickLuckLookVideoButton"));
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, AdmobDlg::chouJiangType);
}

TEST_F(Wheel, ASpinPressedDuringASpinKeepsThePrizeOnItsWay) {
    GameSaveData::iNewbeeRewardCnt = 1;
    open("gameOver");
    ASSERT_TRUE(ok("tap clickLuckLookVideoButton"));
    ok("wait 0.5");
    const int steps = screen().iLuckItemIndex;
    const float began = screen().fBeginShowLuckAniTime;
    // The button rests while the wheel turns; and should the press reach the screen all the same,
    // it asks for no video (one is ready) and draws nothing again.
    const auto refused = run("tap clickLuckLookVideoButton");
    EXPECT_FALSE(refused["ok"]);
    EXPECT_NE(refused["error"].get<std::string>().find("disabled"), std::string::npos) << refused;
    screen().clickLuckLookVideoButton();
    ok("wait 0.5");
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, 0);
    EXPECT_EQ(screen().iLuckItemIndex, steps);
    EXPECT_EQ(screen().fBeginShowLuckAniTime, began);
    takeFired();
    const float rubies = CurrencyController::GetBalance(2);
    ok("wait " + std::to_string(0.2 * steps + 2.5));
    EXPECT_TRUE(active(screen().luckResultObj));
    const std::string prize = screen().arrLuckItemList[static_cast<std::size_t>(steps % 12)]->name();
    if (prize.starts_with("Ruby")) {
        EXPECT_EQ(CurrencyController::GetBalance(2), rubies + std::stof(prize.substr(4)));
    } else {
        EXPECT_FALSE(firedNamed(takeFired(), "publicAvatarRPC").empty());
    }
}

TEST_F(Wheel, AWheelTileOffTheTableIsReportedAndTheFourthStandsIn) {
    GameSaveData::iNewbeeRewardCnt = 5;
    FightManager::mode = GameConfig::limitMode;
    open("gameOver");
    screen().closeRewardDlg();
    screen().arrLuckItemList[0]->setName("Coin7");
    takeFired();
    const auto errorsBefore = state()["errors"].size();
    screen().clickLuckBtn();
    EXPECT_EQ(state()["errors"].size(), errorsBefore + 1);
    // The draw lands on "Coin20" often enough: when no tile carries it, the fourth tile is shown.
    int onFourth = 0;
    for (int i = 0; i < 40; ++i) {
        screen().initRandomLuckIndex();
        const int at = screen().iLuckItemIndex % 12;
        EXPECT_NE(at, 0);
        onFourth += at == 3;
    }
    EXPECT_GT(onFourth, 0);
}

}  // namespace
