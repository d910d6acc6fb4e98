// The block game as a new player meets it, through the real menu, scenes and input: a won level,
// a lost one, a relive, the tripled reward, both gifts, and what is kept after a restart. Also how
// hard it is: a careful player wins the first level most of the time, one who never steers soon
// loses in endless play.
#include "block_game.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/panel_group.hpp"

namespace {

using blocktest::BlockGame;
using G = GameController;

struct BlockRoad : BlockGame {
    void SetUp() override {}
    // Plays until the game is over, steering as asked; takes a relive with rubies when one is
    // offered and `relive` is set, gives up otherwise. Returns the relives taken.
    int playOut(bool careful, bool relive, float seconds = 120) {
        int relives = 0;
        for (float t = 0; t < seconds && G::gameState == G::GameState::GAME; t += 1.0f / 60) {
            if (tappableNow("clickRubyReliveBtn")) {
                lift();
                if (relive && relives == 0) {
                    const std::size_t parts = snake().BodyParts.size();
                    EXPECT_TRUE(must("tap clickRubyReliveBtn"));
                    // The block the last part stands against may take one of them at once.
                    EXPECT_GE(snake().BodyParts.size(), parts + 99) << "a relive gives its hundred parts";
                    EXPECT_LE(snake().BodyParts.size(), parts + 100);
                    ++relives;
                } else {
                    EXPECT_TRUE(must("tap clickGiveUpButton"));
                }
                continue;
            }
            steer(careful);
        }
        lift();
        wait(0.7f);
        skipInterstitial();
        wait(0.6f);
        return relives;
    }
    bool tappableNow(const std::string& name) {
        return ModeGameManager::shown(gm().RELIVE_CG) && tappable(name);
    }
    void takePlainReward() {
        if (tappable("clickGetRewardBtn"))
            ASSERT_TRUE(must("tap clickGetRewardBtn"));
        else
            ASSERT_TRUE(must("tap closeRewardButton"));
        wait(0.2f);
    }
};

TEST_F(BlockRoad, FromTheMenuThroughWonAndLostGamesToARestart) {
    startGame(offline(21));
    ASSERT_TRUE(must("tap jumpPveBlockMode"));
    wait(1.5f);
    ASSERT_EQ(run("state")["scene"], "blockScene");
    listen();
    EXPECT_EQ(gm().ReadyLevelText->text(), "1");

    // The level game: a drag steers the head.
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    wait(0.3f);
    const float x0 = snake().head()->transform().position().x;
    ASSERT_TRUE(must("press 0.5 0.8"));
    ASSERT_TRUE(must("move 0.6 0.8"));
    EXPECT_NEAR(snake().head()->transform().position().x - x0, 0.5625f, 0.01f);
    run("release");
    playOut(true, false);
    ASSERT_TRUE(gm().LevelWinTitle->activeSelf()) << "the careful player wins level 1";
    EXPECT_EQ(G::iModeLevel, 2);

    // The tripled reward: one ruby becomes three, paid once.
    const float before = rubies();
    ASSERT_TRUE(must("tap lookRewardVideoButton"));
    watchVideo();
    ASSERT_TRUE(must("tap clickGetRewardBtn"));
    wait(11);
    EXPECT_EQ(rubies(), before + 3);
    EXPECT_EQ(heardOf("addGoldMoney").size(), 1u);

    // Level 2, driven into the dearest blocks: lost.
    ASSERT_TRUE(must("tap clickLevelModeBtn"));
    playOut(false, false);
    EXPECT_TRUE(gm().LevelFailTitle->activeSelf());
    EXPECT_EQ(G::iModeLevel, 2);
    takePlainReward();

    // Endless play, careful at first: a relive with rubies when the snake is down to its last part.
    ASSERT_TRUE(must("tap clickEndlessModeBtn"));
    int relives = 0;
    for (float t = 0; t < 14 && G::gameState == G::GameState::GAME; t += 1.0f / 60) steer(true);
    relives += playOut(false, true);
    if (relives == 0) {
        // The snake went down before an offer was due: once more, and longer, carefully.
        takePlainReward();
        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        for (float t = 0; t < 14 && G::gameState == G::GameState::GAME; t += 1.0f / 60) steer(true);
        relives += playOut(false, true);
    }
    EXPECT_EQ(relives, 1);
    const int best = G::BESTSCORE;
    EXPECT_GT(best, 0);
    takePlainReward();

    // Both gifts of the menu, each for a video.
    float had = rubies();
    ASSERT_TRUE(must("tap jumpFreeVideoRuby3"));
    watchVideo();
    EXPECT_EQ(rubies(), had + 3);
    ASSERT_TRUE(must("tap clickGetFreeVideoRuby3Btn"));
    // The lucky gift is offered after the fourth game and a minute of play.
    for (int game = 0; game < 3 && !tappable("jumpRubyLibao"); ++game) {
        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        playOut(false, false);
        takePlainReward();
        wait(1.2f);
    }
    ASSERT_TRUE(tappable("jumpRubyLibao"));
    had = rubies();
    ASSERT_TRUE(must("tap jumpRubyLibao"));
    watchVideo();
    EXPECT_EQ(rubies(), had + 10);
    ASSERT_TRUE(must("tap clickGetLuckRubyLibaoBtn"));

    // A new start of the game keeps the level and the best score.
    Net::Event::deregisterIn(this);
    startGame(offline(22), true);
    ASSERT_TRUE(must("tap jumpPveBlockMode"));
    wait(1.5f);
    EXPECT_EQ(gm().ReadyLevelText->text(), "2");
    EXPECT_EQ(gm().BestScoreText->text(), std::to_string(best));
}

TEST_F(BlockRoad, ACarefulPlayerWinsTheFirstLevelAndOneWhoNeverSteersSoonLoses) {
    int wins = 0;
    const int seeds = 8;
    for (int seed = 1; seed <= seeds; ++seed) {
        startBlockGame(100 + seed);
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        playOut(true, false);
        if (gm().LevelWinTitle->activeSelf()) ++wins;
    }
    EXPECT_GE(wins * 4, seeds * 3) << "a careful player wins level 1 most of the time: " << wins;

    for (int seed = 1; seed <= 3; ++seed) {
        startBlockGame(200 + seed);
        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        float t = 0;
        for (; t < 60 && G::gameState == G::GameState::GAME; t += 0.25f) {
            if (ModeGameManager::shown(gm().RELIVE_CG)) run("tap clickGiveUpButton");
            wait(0.25f);
        }
        EXPECT_LT(t, 40) << "one who never steers is soon lost, seed " << seed;
    }
}

}  // namespace
