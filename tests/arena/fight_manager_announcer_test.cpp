// The kill announcer and the text line.
#include "match_fixture.hpp"

#include "config/game_config.hpp"
#include "engine/platform/device.hpp"

namespace {

struct FightManagerAnnouncer : arenatest::MatchFixture {
    void SetUp() override { startMatch(); }
    bool bannerShown() const { return fm->showSoundMsgPanel->activeSelf(); }
};

// The first kill sets bFirstBlood, and once it is set a total of 1 with a series of 1 has no words
// of its own, hence the false. The flag is cleared by hand so that the other order can meet a
// first kill too.
TEST_F(FightManagerAnnouncer, FirstBloodComesOnceWhicheverOrderIsDrawn) {
    EXPECT_TRUE(fm->playContinueKillSoundFirst(1, 1));
    EXPECT_EQ(fm->msgLabel->text(), "FIRST BLOOD");
    EXPECT_FALSE(fm->playAllKillSoundFirst(1, 1)) << "a later first kill of another snake";
    fm->bFirstBlood = false;
    EXPECT_TRUE(fm->playAllKillSoundFirst(1, 1));
    EXPECT_EQ(fm->msgLabel->text(), "FIRST BLOOD");
}

TEST_F(FightManagerAnnouncer, TheTwoOrdersChooseTheirVoice) {
    fm->bFirstBlood = true;
    struct Case {
        int all, series;
        const char* seriesFirst;
        const char* totalFirst;
    };
    // The first method prefers the words for the series, the second those for the total, and each
    // falls back on the other when its own number has none: 8/1 has no series words and gives
    // LEGENDARY both times, 9/4 has no words for a total of 9 and gives QUATRE KILL both times.
    for (const Case& c :
         {Case{2, 2, "DOUBLE KILL", "DOUBLE KILL"}, Case{3, 2, "DOUBLE KILL", "KILLING SPREE"},
          Case{5, 5, "PENTA KILL", "RAMPAGE"}, Case{8, 1, "LEGENDARY", "LEGENDARY"},
          Case{4, 3, "TRIPLE KILL", "DOMINATING"}, Case{9, 4, "QUATRE KILL", "QUATRE KILL"}}) {
        ASSERT_TRUE(fm->playContinueKillSoundFirst(c.all, c.series));
        EXPECT_EQ(fm->msgLabel->text(), c.seriesFirst) << c.all << "/" << c.series;
        ASSERT_TRUE(fm->playAllKillSoundFirst(c.all, c.series));
        EXPECT_EQ(fm->msgLabel->text(), c.totalFirst) << c.all << "/" << c.series;
    }
    // Here neither number has words, and a total of 1 counts for nothing once first blood is
    // spent.
    for (auto [all, series] : {std::pair{2, 1}, std::pair{9, 1}, std::pair{1, 6}}) {
        EXPECT_FALSE(fm->playContinueKillSoundFirst(all, series)) << all << "/" << series;
        EXPECT_FALSE(fm->playAllKillSoundFirst(all, series)) << all << "/" << series;
    }
}

TEST_F(FightManagerAnnouncer, ABotsKillWaitsUntilASecondAfterTheLastBannerButThePlayersDoesNot) {
    fm->bFirstBlood = true;
    seconds(1);
    EXPECT_TRUE(fm->showKillMsg(2, 2, "Ann", "Bob", false));
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(fm->winNameLabel->text(), "Ann");
    EXPECT_EQ(fm->loseNameLabel->text(), "Bob");
    // The first banner is now 2 s old, so the bot's kill is refused and the names stay. The
    // player's banner then restarts the time: 4.2 s later it is hidden, and at 5.2 s, past the 4 s
    // of display and the second of rest, a bot's kill is shown again.
    seconds(2);
    EXPECT_FALSE(fm->showKillMsg(2, 2, "Cid", "Dee", false));
    EXPECT_EQ(fm->winNameLabel->text(), "Ann");
    EXPECT_TRUE(fm->showKillMsg(3, 3, "Me", "Eve", true));
    EXPECT_EQ(fm->winNameLabel->text(), "Me");

    seconds(4.2f);
    EXPECT_FALSE(bannerShown()) << "a banner hides 4 s after it was set";
    seconds(1);
    EXPECT_TRUE(fm->showKillMsg(2, 2, "Cid", "Dee", false));
}

TEST_F(FightManagerAnnouncer, TheItemKillBannerIsNeverHeldBackAndHidesAfterFiveSeconds) {
    fm->showBattleRoyaleRichKill("Ann", "Bob", false, "bomb");
    EXPECT_TRUE(fm->soundMsgForRoyalePanel->activeSelf());
    EXPECT_EQ(fm->itemRoyaleSprite->sprite, "bombCircle");
    seconds(1);
    fm->showBattleRoyaleRichKill("Cid", "Dee", false, "bat");
    EXPECT_EQ(fm->winNameForRoyaleLabel->text(), "Cid");
    EXPECT_EQ(fm->itemRoyaleSprite->sprite, "bianfuCircle");
    // This is 5.9 s after the first banner but 4.9 s after the second; the next step makes it 5.1
    // s.
    seconds(4.9f);
    EXPECT_TRUE(fm->soundMsgForRoyalePanel->activeSelf()) << "five seconds from the latest";
    seconds(0.2f);
    EXPECT_FALSE(fm->soundMsgForRoyalePanel->activeSelf());
}

TEST_F(FightManagerAnnouncer, TheLineKeepsThePreviousMessageAboveTheNewOneAndHidesAfterTenSeconds) {
    fm->showSimpleTextMsg("one");
    fm->showSimpleTextMsg("one");
    EXPECT_EQ(fm->simpleTextLabel->text(), "one");
    fm->showSimpleTextMsg("two");
    EXPECT_EQ(fm->simpleTextLabel->text(), "one\ntwo");
    fm->showSimpleTextMsg("three");
    EXPECT_EQ(fm->simpleTextLabel->text(), "two\nthree");
    seconds(9.5f);
    fm->showSimpleTextMsg("three");  // a repeat does not keep the line up
    // Now 10.5 s after "three" first came but only 1 s after its repeat, so the line would still
    // be up if the repeat had restarted the time. Hiding also empties the text, so "four" does not
    // get "three" above it.
    seconds(1);
    EXPECT_FALSE(fm->simpleTextLabel->gameObject().activeSelf());
    EXPECT_EQ(fm->simpleTextLabel->text(), "");
    fm->showSimpleTextMsg("four");
    EXPECT_EQ(fm->simpleTextLabel->text(), "four");
}

TEST_F(FightManagerAnnouncer, NamesArePlacedByTheLanguage) {
    fm->showSimpleTextMsgTwoName("Ann", "Kill", "Bob");
    EXPECT_EQ(fm->simpleTextLabel->text(), "Ann  Kill  Bob");
    // Without this the last message would stay as the upper line of the next.
    fm->simpleTextLabel->setText("");
    fm->showSimpleTextMsgOneName("Gold", "+1");
    EXPECT_EQ(fm->simpleTextLabel->text(), "Gold  +1");

    engine::Device::setLanguage("ar");
    fm->simpleTextLabel->setText("");
    fm->showSimpleTextMsgOneName("Gold", "+1");
    EXPECT_EQ(fm->simpleTextLabel->text(), "+1 Gold");
    fm->simpleTextLabel->setText("");
    fm->showSimpleTextMsgTwoName("Ann", "Kill", "Bob");
    EXPECT_EQ(fm->simpleTextLabel->text(), "Bob  Kill  Ann");
    engine::Device::setLanguage("en");
}

}  // namespace
