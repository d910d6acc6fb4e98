// The arena's first-play hints: the item button's until four presses, then the run button's until
// one press, whether or not the mode shows an item button.
#include "arena/view/newbee_control_fight_scene.hpp"
#include "config/game_save_data.hpp"
#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

namespace {

// The pointers only observe objects that belong to the scene, and they stay null until build() has
// loaded it.
struct Hints : ::testing::Test {
    engine::Runtime rt;
    engine::GameObject* itemButton = nullptr;
    engine::GameObject* itemHint = nullptr;
    engine::GameObject* speedHint = nullptr;
    NewbeeControlFightScene* hints = nullptr;

    void build(bool itemButtonShown) {
        // Presses are counted in class-level state that outlives a test, so it is reset before the
        // scene loads; otherwise an earlier test's presses would count for this player.
        engine::ClassStateRegistry::resetAll();
        rt.registerScene("fight", [this, itemButtonShown](engine::Scene& s) {
            itemButton = &s.create("useItemBtn");
            itemHint = &s.create("UseItemShouShiObj", itemButton);
            engine::GameObject& speedButton = s.create("speedBtn");
            speedHint = &s.create("SpeedUpShouShiObj", &speedButton);
            hints = &s.create("hints").addComponent<NewbeeControlFightScene>();
            hints->UseItemShouShiObj = itemHint;
            hints->SpeedUpShouShiObj = speedHint;
            // Hiding the button hides the hint below it too, without changing the hint's own
            // switch.
            itemButton->setActive(itemButtonShown);
        });
        rt.loadSceneNow("fight");
        rt.frame();
    }
    // Reads each hint's own switch, not its visibility, so a hint under a hidden button still
    // counts as shown.
    std::pair<bool, bool> shown() const { return {itemHint->activeSelf(), speedHint->activeSelf()}; }
};

TEST_F(Hints, ANewPlayerLearnsTheItemButtonThenTheRunButton) {
    build(true);
    EXPECT_EQ(shown(), std::pair(true, false));
    for (int press = 1; press <= 3; ++press) {
        hints->clickUseItemBtn();
        EXPECT_EQ(shown(), std::pair(true, false)) << press;
    }
    hints->clickUseItemBtn();
    EXPECT_EQ(shown(), std::pair(false, true));
    // The fifth press is not counted: the flag stays at 4.
    hints->clickUseItemBtn();
    EXPECT_EQ(GameSaveData::bUseItemFlag, 4);
    hints->clickSpeedUpBtn();
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_EQ(GameSaveData::bSpeedUpFlag, 1);
    hints->clickSpeedUpBtn();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Hints, RunningFirstDropsItsHintAndKeepsTheItemHint) {
    build(true);
    hints->clickSpeedUpBtn();
    EXPECT_EQ(shown(), std::pair(true, false));
    // The fourth press would normally bring up the run hint, but the run button has been used
    // already, so both hints end up off.
    for (int press = 0; press < 4; ++press) hints->clickUseItemBtn();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Hints, WithoutAnItemButtonTheRunHintStillWaitsForTheItemButtonToBeLearned) {
    build(false);
    EXPECT_EQ(shown(), std::pair(true, false)) << "the item hint is on, hidden with its button";
    EXPECT_FALSE(itemHint->activeInHierarchy());
}

}  // namespace
