// The limit clock: what it shows and how the match ends on it.
#include "match_fixture.hpp"

#include "config/game_config.hpp"

namespace {

struct FightManagerClock : arenatest::MatchFixture {};

TEST_F(FightManagerClock, TheLabelReadsMinutesAndTwoDigitSeconds) {
    struct Case {
        float left;
        const char* shown;
    };
    // 69 s is one minute and 9 s, which needs the padding zero.
    for (const Case& c : {Case{300, "05:00"}, Case{299, "04:59"}, Case{69, "01:09"}, Case{60, "01:00"},
                          Case{10, "00:10"}, Case{9, "00:09"}, Case{0, "00:00"}})
        EXPECT_EQ(FightManager::formatClock(c.left), c.shown) << c.left;
}

// The limit clock shows 00:00 after 300 s with the match still running, and the next second's tick
// takes it to the result.
TEST_F(FightManagerClock, ClassicHasNoClockAndLimitEndsOnTheThreeHundredAndFirstTick) {
    FightManager::mode = GameConfig::classicMode;
    startMatch();
    EXPECT_FALSE(fm->timeLabel->gameObject().activeSelf());

    // The mode is set before the scene loads again, and the reload makes a new FightManager, so
    // the checks below go through _instance and not through fm.
    FightManager::mode = GameConfig::limitMode;
    rt->loadSceneNow("fight");
    frames(1);
    seconds(300);
    EXPECT_EQ(FightManager::_instance->get()->timeLabel->text(), "00:00");
    EXPECT_EQ(rt->activeScene()->name(), "fight");
    seconds(1);
    frames(2);
    EXPECT_EQ(rt->activeScene()->name(), "gameOver") << "no dead snake is needed";
}

}  // namespace
