// The older record screens and the coin and ruby display, which no scene carries: made on an
// object of the menu's scene and driven by the game's frames.
#include "screens_fixture.hpp"

#include "config/currency_controller.hpp"
#include "config/game_save_data.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "shell/screens/ext_shop.hpp"
#include "shell/screens/record_screens.hpp"

#include <gtest/gtest.h>

namespace {

// Builds each old screen by hand: holder() makes an object in the active scene, a test adds the
// component, and label() creates the texts under MenuCanvas. The game's own frames then run the
// component, so labels must be assigned before the first wait. The menu scene must be active,
// since label() uses its canvas unchecked.
struct OldScreens : testing_support::ScreensGame {
    engine::Label& label(const char* name) {
        engine::GameObject& canvas = *engine::Runtime::current().activeScene()->find("MenuCanvas");
        return engine::createUiObject(name, canvas).addComponent<engine::Label>();
    }
    engine::GameObject& holder() { return engine::Runtime::current().activeScene()->create("old screen"); }
};

TEST_F(OldScreens, TheAchievementScreenFillsItsRecordsAndLeavesAfterAShortWait) {
    GameSaveData::maxClassicKill = 3;
    GameSaveData::maxLimitLength = 456;
    auto& screen = holder().addComponent<Achivement>();
    screen.classicKillLabel = &label("classicKill");
    screen.limitLengthLabel = &label("limitLength");
    ok("wait 0.05");
    EXPECT_EQ(screen.classicKillLabel->text(), "3");
    EXPECT_EQ(screen.limitLengthLabel->text(), "456");

    // Back to the menu by name, 0.4 s after the tap, with the screen still upright.
    GameSaveData::maxClassicKill = 0;
    auto& old = holder().addComponent<Shop>();
    old.jumpBackMain();
    // 0.3 s falls short of the wait and 0.3 + 0.2 = 0.5 s is past it. The scene is called "main"
    // before and after, so only the vanished holder proves that it was loaded again.
    ok("wait 0.3");
    EXPECT_TRUE(engine::Runtime::current().activeScene()->find("old screen")) << "too early";
    ok("wait 0.2");
    EXPECT_EQ(state()["scene"], "main");
    EXPECT_FALSE(engine::Runtime::current().activeScene()->find("old screen")) << "the menu was loaded again";
    EXPECT_EQ(state()["width"], 720);
}

TEST_F(OldScreens, TheCoinAndRubyDisplayFollowsEveryChange) {
    auto& display = holder().addComponent<ExtShop>();
    display.GoldNumLabel = &label("gold");
    display.RubyNumLabel = &label("ruby");
    GameSaveData::goldMoney = 12;
    ok("wait 0.05");
    EXPECT_EQ(display.GoldNumLabel->text(), "12");
    // Changed after the label was already filled once, so a display that read its values only at
    // the start would fail.
    GameSaveData::goldMoney = 99;
    // The fraction checks the rounding: the label drops it, as the cast below does, so a balance
    // of 5.75 would read 5 and not 6.
    CurrencyController::CreditBalance(2, 2.75f);
    ok("wait 0.05");
    EXPECT_EQ(display.GoldNumLabel->text(), "99");
    EXPECT_EQ(display.RubyNumLabel->text(),
              std::to_string(static_cast<long long>(CurrencyController::GetBalance(2))));
}

}  // namespace
