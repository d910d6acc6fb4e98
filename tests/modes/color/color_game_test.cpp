// The colour game in its scene: what the head's touches do, the relive's grace, the colour lines
// and the vibration switch, the lost games in a row, what a game over sends and pays, and the lucky
// gift that the menu after a game offers.
#include "color_game.hpp"

#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/panel_group.hpp"

namespace {

using colortest::CM;
using colortest::ColorGame;

struct ColorPlay : ColorGame {
    void frame() { wait(1.0f / 60); }
    void startEndless() {
        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        frame();
        ASSERT_TRUE(playing());
    }
    engine::GameObject& placeWin() {
        const glm::vec3 h = headAt();
        return engine::instantiate(*course().GuanQiaWinObs.get(), {0, h.y, 0}, glm::quat(1, 0, 0, 0),
                                   &course().gameObject());
    }
    engine::GameObject& placeLine(const engine::Color& c) {
        const glm::vec3 h = headAt();
        engine::GameObject& line = engine::instantiate(*course().Line.get(), {0, h.y, 0},
                                                       glm::quat(1, 0, 0, 0), &course().gameObject());
        for (engine::GameObject* child : line.children())
            child->getComponent<engine::SpriteRenderer>()->tint = c;
        return line;
    }
    bool headIsWhite() { return snake().headColour() == engine::kWhite; }
};

TEST_F(ColorPlay, OwnColourIsEatenAndAnotherEndsTheGameWithTheScoreItHad) {
    startEndless();
    for (int i = 0; i < 3; ++i) {
        blockOnHead(true);
        frame();
    }
    EXPECT_EQ(CM::SCORE, 3);
    EXPECT_FLOAT_EQ(snake().fTargetSnakeLen, 4.75f);
    EXPECT_EQ(snake().arrEatItemCache.size(), 3u);
    // The figure of the game: twelve blocks pay five coins.
    CM::SCORE = 12;
    blockOnHead(false);
    frame();
    EXPECT_EQ(CM::gameStatus, CM::GameStatus::GAMEOVER) << "a death in the first ten seconds ends at once";
    EXPECT_TRUE(headIsWhite());
    toResult();
    EXPECT_EQ(CM::SCORE, 0) << "the snake starts afresh";
    EXPECT_EQ(heardOf("pveColorScore"), std::vector<std::string>{"pveColorScore 12"});
    EXPECT_EQ(gm().iCommonCoin, 5);
    EXPECT_EQ(gm().iCommonRuby, 1);
    EXPECT_TRUE(snake().arrEatItemCache.empty());
    takeReward();
    EXPECT_EQ(heardOf("addGoldMoney"), std::vector<std::string>{"addGoldMoney 5"});
    // The start buttons lead from the game-over menu straight into a new game.
    declineOffers();
    EXPECT_EQ(CM::gameStatus, CM::GameStatus::GAMEOVER);
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    EXPECT_TRUE(playing());
}

TEST_F(ColorPlay, ABlockOnItsWayIntoTheHeadCannotKill) {
    startEndless();
    // Eaten, and the snake changes colour while the block is still being pulled in.
    engine::GameObject& eaten = blockOnHead(true);
    frame();
    ASSERT_TRUE(color::Snake::isPullItem(&eaten));
    snake().ChangeColor(otherColour(), false);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(playing());
    EXPECT_EQ(CM::SCORE, 1) << "counted once";
    // Eaten in the grace period, which ends while it is pulled in.
    color::Snake::fReliveEndTime = engine::Time::time() + 0.05f;
    blockOnHead(false);
    frame();
    EXPECT_EQ(CM::SCORE, 2);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_TRUE(playing());
    EXPECT_EQ(CM::SCORE, 2);
}

TEST_F(ColorPlay, OnceAFrameHasEndedTheGameItsOtherTouchesChangeNothing) {
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    frame();
    // The win first, a block of another colour behind it in the same frame.
    placeWin();
    blockOnHead(false);
    frame();
    EXPECT_EQ(CM::gameStatus, CM::GameStatus::GAMEOVER);
    EXPECT_EQ(CM::iColorModeLevel, 2);
    EXPECT_FALSE(headIsWhite()) << "the win is not a death";
    EXPECT_FALSE(CM::bPause);
    toResult();
    EXPECT_EQ(heardOf("pveColorLevel"), std::vector<std::string>{"pveColorLevel 2"});
    takeReward();
    declineOffers();

    // A death first: the win group behind it gives no level.
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    frame();
    blockOnHead(false);
    placeWin();
    frame();
    EXPECT_EQ(CM::gameStatus, CM::GameStatus::GAMEOVER);
    EXPECT_EQ(CM::iColorModeLevel, 2);
    EXPECT_TRUE(headIsWhite());
}

TEST_F(ColorPlay, AReliveGivesFiveSecondsOfGrace) {
    CM::iMinShowVideoTime = 0;
    CurrencyController::CreditBalance(2, 3);
    startEndless();
    blockOnHead(false);
    frame();
    ASSERT_TRUE(CM::bPause) << "the relive is offered";
    ASSERT_TRUE(ModeGameManager::shown(gm().RELIVE_CG));
    const float rubiesBefore = rubies();
    ASSERT_TRUE(must("tap clickRubyReliveBtn"));
    EXPECT_FLOAT_EQ(rubies(), rubiesBefore - 3);
    EXPECT_FALSE(CM::bPause);
    const float end = color::Snake::fReliveEndTime;
    EXPECT_NEAR(end, engine::Time::time() + 5, 0.1f);
    // The block that brought the offer is eaten now, and so is any other colour for a while.
    frame();
    EXPECT_EQ(CM::SCORE, 1);
    EXPECT_TRUE(snake().fReliveCircle.get()->activeSelf()) << "the grace circle shows";
    blockOnHead(false);
    frame();
    EXPECT_EQ(CM::SCORE, 2);
    EXPECT_TRUE(playing());
    const float scale = snake().fReliveCircle.get()->transform().localScale().x;
    EXPECT_GT(scale, 0.8f);
    EXPECT_LE(scale, 1.0f);
    wait(5.2f - (engine::Time::time() - (end - 5)));
    EXPECT_FALSE(snake().fReliveCircle.get()->activeSelf());
    EXPECT_EQ(color::Snake::fReliveEndTime, 0);
}

TEST_F(ColorPlay, LinesRecolourAndBuzzUnlessTheSwitchIsOff) {
    EXPECT_TRUE(gm().canVibrateImg.get()->activeSelf());
    startEndless();
    const engine::Color to = otherColour();
    int buzzes = engine::Device::vibrations();
    placeLine(to);
    frame();
    EXPECT_EQ(snake().headColour(), to);
    EXPECT_EQ(engine::Device::vibrations(), buzzes + 1);
    EXPECT_FALSE(snake().lastBody.get() == nullptr) << "the old colour's body fades out behind";
    // The switch is on the menu.
    gm().SetMenu();
    ASSERT_TRUE(must("tap clickChangeVibrateStatusBtn"));
    EXPECT_EQ(CM::iDisableVibrate, 1);
    EXPECT_FALSE(gm().canVibrateImg.get()->activeSelf());
    EXPECT_TRUE(gm().noVibrateImg.get()->activeSelf());
    startEndless();
    buzzes = engine::Device::vibrations();
    placeLine(otherColour());
    frame();
    EXPECT_EQ(engine::Device::vibrations(), buzzes);
}

TEST_F(ColorPlay, LostGamesInARowCountUntilTheLevelIsWon) {
    CM::iColorModeLevel = 7;
    for (int lost = 1; lost <= 3; ++lost) {
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        frame();
        blockOnHead(false);
        frame();
        toResult();
        EXPECT_EQ(CM::iLevelContinueFailedCnt, lost);
        takeReward();
        declineOffers();
    }
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    frame();
    placeWin();
    frame();
    toResult();
    EXPECT_EQ(CM::iLevelContinueFailedCnt, 0);
    EXPECT_EQ(CM::iColorModeLevel, 8);
    EXPECT_EQ(heardOf("pveColorLevel").back(), "pveColorLevel 8");
}

TEST_F(ColorPlay, TheLuckyGiftComesUpOnTheGameOverMenu) {
    // The menu after a game stands over the ended game's state; the gift must still come.
    wait(60);
    for (int game = 0; game < 5 && !tappable("jumpRubyLibao"); ++game) {
        startEndless();
        blockOnHead(false);
        frame();
        toResult();
        takeReward();
        declineOffers();
        wait(1.2f);
    }
    EXPECT_EQ(CM::gameStatus, CM::GameStatus::GAMEOVER);
    ASSERT_TRUE(tappable("jumpRubyLibao"));
    const float had = rubies();
    ASSERT_TRUE(must("tap jumpRubyLibao"));
    watchVideo();
    EXPECT_EQ(rubies(), had + 10);
    ASSERT_TRUE(must("tap clickGetLuckRubyLibaoBtn"));
}

}  // namespace
