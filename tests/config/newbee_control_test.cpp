/*
 * Tests how NewbeeControl judges a player's skill from past results and remembers which modes were
 * started. Results are kept as text in GameSaveData::cNewbeeData, with '#' between the slots of
 * the modes and '|' after each result. addPlayerScore() appends to a slot, and
 * getPlayerSkillLevel() starts at 0.1, adds something for each result that counts and stops at 1.
 * Since that text is static, tests set it directly to begin afresh or to plant a damaged history.
 */
#include "config/newbee_control.hpp"
#include "config/text.hpp"

#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config_fixture.hpp"
#include "engine/object/game_object.hpp"

namespace {

struct NewbeeControlTest : configtest::Fixture {
    NewbeeControl* control = nullptr;
    engine::GameObject* hint = nullptr;
    // Has to run first in each test, as control and hint are null until then. The hint is created
    // before the control, which gets its reference while the scene is being built.
    void make() {
        rt->registerScene("main", [](engine::Scene& s) {
            engine::GameObject& hintObject = s.create("colorHint");
            s.create("NewbeeControl").addComponent<NewbeeControl>().colorModeShoushi =
                engine::Ref<engine::GameObject>(&hintObject);
        });
        rt->loadSceneNow("main");
        frames(1);
        control = NewbeeControl::_instance->get();
        hint = rt->findObject("colorHint");
    }
    void history(int mode, const std::vector<int>& scores) {
        for (int s : scores) control->addPlayerScore(mode, s);
    }
};

TEST_F(NewbeeControlTest, TheEstimateAddsUpTheHistoryOfTheMode) {
    make();
    // Runs one past the last slot, so a mode without a history is covered too.
    for (int m = 0; m < 16; ++m) EXPECT_FLOAT_EQ(control->getPlayerSkillLevel(m), 0.1f) << m;
    struct Case {
        int mode;
        std::vector<int> scores;
        float expected;
    };
    // In the classic row 600 adds 0.1, 250 adds 0.05 and 100 nothing, so 0.1 becomes 0.25. The
    // scores of the next row sit right at the borders: 499 and 200 fit 0.05 each and 199 nothing.
    // The four results of the Royale, block and sky rows add 0.175 together. The last two rows
    // store results that must not move the estimate.
    const std::vector<Case> cases = {
        {GameConfig::classicMode, {600, 250, 100}, 0.25f}, {GameConfig::limitMode, {499, 200, 199}, 0.2f},
        {GameConfig::pveRoyaleMode, {1, 2, 4, 9}, 0.275f}, {GameConfig::pveBlockMode, {20, 19, 9, 0}, 0.275f},
        {GameConfig::pveSkyMode, {20, 5, 4, 0}, 0.275f},   {GameConfig::pvpFreeMode, {900, 900}, 0.1f},
        {GameConfig::classicMode + 8, {900}, 0.1f},
    };
    for (const Case& c : cases) {
        GameSaveData::cNewbeeData = std::string("##############");
        history(c.mode, c.scores);
        EXPECT_NEAR(control->getPlayerSkillLevel(c.mode), c.expected, 1e-6f) << c.mode;
    }
    GameSaveData::cNewbeeData = std::string("##############");
    // Twelve results of 0.1 each would lead to 1.3, so this reaches the cap, and the comparison
    // can be exact.
    history(GameConfig::classicMode, std::vector<int>(12, 500));
    EXPECT_EQ(control->getPlayerSkillLevel(GameConfig::classicMode), 1.0f);
    GameSaveData::cNewbeeData = std::string("##############");
    // Even a result of 0 counts in the Royale mode; fifty of them reach the cap.
    history(GameConfig::pveRoyaleMode, std::vector<int>(50, 0));
    EXPECT_EQ(control->getPlayerSkillLevel(GameConfig::pveRoyaleMode), 1.0f);
}

TEST_F(NewbeeControlTest, TheColourModeCountsItsLevel) {
    make();
    NewbeeControl::colorModeLevel = std::function<int()>([] { return 10; });
    // A level of 10 alone changes nothing: it counts only once the mode has a result, which is why
    // the first score lifts the estimate by 0.2 and the second by only 0.1.
    EXPECT_FLOAT_EQ(control->getPlayerSkillLevel(GameConfig::pveColorMode), 0.1f);
    control->addPlayerScore(GameConfig::pveColorMode, 3);
    EXPECT_FLOAT_EQ(control->getPlayerSkillLevel(GameConfig::pveColorMode), 0.3f);
    control->addPlayerScore(GameConfig::pveColorMode, 15);
    EXPECT_FLOAT_EQ(control->getPlayerSkillLevel(GameConfig::pveColorMode), 0.4f);
}

TEST_F(NewbeeControlTest, ASlotKeepsFiftyTwoResultsAndAModeBeyondTheSlotsNone) {
    make();
    history(GameConfig::classicMode, std::vector<int>(52, 7));
    // Lets the pending save go through, so that a flush wanted later can only come from the calls
    // that follow.
    frames(1);
    const std::string full = GameSaveData::cNewbeeData;
    EXPECT_EQ(storage->profile().getString("cNewbeeData"), full);
    // The 53rd result is dropped: the text stays the same and no new save is asked for.
    control->addPlayerScore(GameConfig::classicMode, 8);
    EXPECT_EQ(GameSaveData::cNewbeeData.get(), full);
    EXPECT_FALSE(storage->profile().flushWanted());
    // The slots end at 14. Modes 15 and -1 must neither write into a neighbouring slot nor
    // lengthen the text.
    control->addPlayerScore(15, 8);
    control->addPlayerScore(-1, 8);
    EXPECT_EQ(GameSaveData::cNewbeeData.get(), full);
    EXPECT_FLOAT_EQ(control->getPlayerSkillLevel(15), 0.1f);
    EXPECT_FLOAT_EQ(control->getPlayerSkillLevel(-1), 0.1f);
}

TEST_F(NewbeeControlTest, ADamagedHistorySkipsWhatIsNoNumber) {
    make();
    // Only 600, 250 and 100 are read, giving 0.1 + 0.1 + 0.05 + 0. If 1e3 were taken for 1000, the
    // estimate would be 0.35 already.
    GameSaveData::cNewbeeData = std::string("600|x|250||1e3|100|#########");
    EXPECT_NEAR(control->getPlayerSkillLevel(GameConfig::classicMode), 0.25f, 1e-6f);
    control->addPlayerScore(GameConfig::classicMode, 500);
    EXPECT_NEAR(control->getPlayerSkillLevel(GameConfig::classicMode), 0.35f, 1e-6f);
    // Nine separators mean ten slots. Adding a result keeps that number and does not fill the text
    // up to fifteen.
    EXPECT_EQ(config::split(GameSaveData::cNewbeeData.get(), '#').size(), 10u);
}

TEST_F(NewbeeControlTest, StartingAModeMarksItAndTheColourHintGoesOnceColourIsPlayed) {
    make();
    EXPECT_TRUE(hint->activeSelf());
    struct Case {
        int mode;
        engine::ClassState<int>* flag;
    };
    for (const Case& c :
         {Case{3, &GameSaveData::bNewPveRoyaleFlag}, Case{0, &GameSaveData::bNewClassicModeFlag},
          Case{5, &GameSaveData::bNewPveBlockModeFlag}, Case{7, &GameSaveData::bNewSkyModeFlag},
          Case{6, &GameSaveData::bNewColorModeFlag}}) {
        // Checked just before the mode's own click, so a click that set another mode's flag would
        // show up in a later row.
        EXPECT_EQ(c.flag->get(), 0);
        control->recordClick(c.mode);
        EXPECT_EQ(c.flag->get(), 1) << c.mode;
    }
    frames(1);
    storage->profile().deleteAll();
    // Mode 2 is not among the flags above, yet its click must ask for a save as well.
    control->recordClick(2);
    EXPECT_TRUE(storage->profile().flushWanted());
    // The stored profile was emptied, but the colour flag in memory is still 1, and that is what
    // hides the hint.
    control->checkShowOneShoushi();
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
