// The colour game as a new player meets it, through the real menu, scenes and input: the hint on
// the menu, the first six levels played with the finger, a skin bought and another won by video,
// and what is kept after a restart.
#include "color_game.hpp"

#include "config/newbee_control.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "shell/services/admob_dlg.hpp"

namespace {

using colortest::CM;
using colortest::ColorGame;

struct ColorRoad : ColorGame {
    void SetUp() override {}
    std::string headSprite() {
        return snake().snakeHeadObj.get()->getComponent<engine::SpriteRenderer>()->sprite;
    }
};

TEST_F(ColorRoad, FromTheMenuThroughSixLevelsAndTheSkinsToARestart) {
    startGame(offline(23));
    wait(0.2f);
    // The hand points at the colour game until it has been played.
    NewbeeControl* newbee = NewbeeControl::_instance->get();
    ASSERT_TRUE(newbee);
    ASSERT_TRUE(newbee->colorModeShoushi.get());
    EXPECT_TRUE(newbee->colorModeShoushi.get()->activeSelf());
    ASSERT_TRUE(must("tap jumpColorMode"));
    wait(1.5f);
    ASSERT_EQ(run("state")["scene"], "colorScene");
    listen();
    EXPECT_EQ(gm().ReadyLevelText->text(), "1");
    EXPECT_EQ(CM::iDisableVibrate, 0);

    // Levels 1 to 6, each won with the finger; a lost try is played again.
    int games = 0;
    while (CM::iColorModeLevel <= 6 && games < 14) {
        ++games;
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        const int level = CM::iColorModeLevel;
        if (level <= 3) {
            EXPECT_EQ(snake().headColour(), color::Snake::ColorOfSnake[color::Snake::YellowColorIndex]);
        }
        playOut();
        toResult();
        if (CM::iColorModeLevel > level) {
            EXPECT_TRUE(gm().LevelWinTitle->activeSelf());
        }
        takeReward();
        declineOffers();
    }
    EXPECT_EQ(CM::iColorModeLevel, 7) << "after " << games << " games";
    EXPECT_LE(games, 10) << "the first levels are won at the first tries mostly";

    // A skin bought with rubies.
    CurrencyController::SetBalance(2, 20);
    ASSERT_TRUE(must("tap clickOpenShopBtn"));
    wait(0.4f);
    ASSERT_TRUE(must("tap catSnake"));
    EXPECT_FLOAT_EQ(rubies(), 5);
    EXPECT_EQ(ColorSkinMgr::cUseSkin.get(), "catSnake");
    EXPECT_EQ(headSprite(), "color/skins/catSnake");
    // Too few rubies for the next: nothing changes.
    ASSERT_TRUE(must("tap robotSnake"));
    EXPECT_FLOAT_EQ(rubies(), 5);
    EXPECT_EQ(ColorSkinMgr::cUseSkin.get(), "catSnake");
    ASSERT_TRUE(must("tap clickCloseShopBtn"));
    wait(0.4f);

    // The first offer came after the first level and was given up; the next comes a while later,
    // after a game, and a video wins it.
    wait(static_cast<float>(AdmobDlg::iColorModeShowFreeSkinInterval.get()));
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    playOut(20);
    gm().SetGameover();
    toResult();
    takeReward();
    wait(0.4f);
    ASSERT_TRUE(tappable("clickLookVideoFreeSkinButton")) << "the free skin is offered";
    const std::string offered = CM::cFreeSkinName;
    EXPECT_FALSE(offered.empty() || skins().owns(offered)) << offered << " is offered, though owned";
    ASSERT_TRUE(must("tap clickLookVideoFreeSkinButton"));
    watchVideo();
    wait(0.2f);
    EXPECT_EQ(ColorSkinMgr::cUseSkin.get(), offered);
    EXPECT_EQ(headSprite(), "color/skins/" + offered);
    ASSERT_TRUE(must("tap clickDoGetFreeSkinButton"));
    EXPECT_EQ(ColorSkinMgr::cHaveSkinDesc.get(), "iconSnake|catSnake|" + offered);

    // The vibration switch off, and everything still there after a restart.
    ASSERT_TRUE(must("tap clickChangeVibrateStatusBtn"));
    const int best = CM::BESTSCORE;
    startColorGame(24, true);
    EXPECT_EQ(CM::iColorModeLevel, 7);
    EXPECT_EQ(gm().ReadyLevelText->text(), "7");
    EXPECT_EQ(CM::BESTSCORE, best);
    EXPECT_EQ(CM::iDisableVibrate, 1);
    EXPECT_TRUE(gm().noVibrateImg.get()->activeSelf());
    EXPECT_EQ(ColorSkinMgr::cUseSkin.get(), offered);
    EXPECT_EQ(headSprite(), "color/skins/" + offered);
    EXPECT_TRUE(skins().owns("catSnake"));
    ASSERT_TRUE(must("tap ReturnMain"));
    wait(1.5f);
    EXPECT_FALSE(NewbeeControl::_instance->get()->colorModeShoushi.get()->activeSelf())
        << "the hint has gone";
}

}  // namespace
