// The older menu: its two mode buttons load the arena by name after a short wait, with the mode
// set and nothing told to the server.
#include "shell/screens/main_menu_button.hpp"
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/label.hpp"
#include "netclient/event.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the older menu on a bare engine runtime with two small scenes in place of the whole game.
// The constructor resets class state, registers both scenes and only then loads "main", whose
// builder fills in menu and name. Time moves only through frames(), and a listener counts the
// records meant for the server.
struct OldMenu : ::testing::Test {
    engine::Runtime rt;
    MainMenuButton* menu = nullptr;
    engine::Label* name = nullptr;
    int records = 0;
    int listener = 0;

    OldMenu() {
        engine::ClassStateRegistry::resetAll();
        GameSaveData::cPlayerName = std::string("Pip");
        rt.registerScene("main", [this](engine::Scene& s) {
            engine::GameObject& o = s.create("menu");
            name = &s.create("nameLabel", &o).addComponent<engine::Label>();
            menu = &o.addComponent<MainMenuButton>();
            menu->nameLabel = name;
        });
        rt.registerScene("fight", [](engine::Scene&) {});
        rt.loadSceneNow("main");
        // The address of listener is the key that the destructor deregisters by. The callback
        // holds this, so it must not outlive the fixture.
        Net::Event::registerIn("sendUserRecord", &listener, "sendUserRecord",
                               [this](const Net::Event::Args&) { ++records; });
    }
    ~OldMenu() override { Net::Event::deregisterIn(&listener); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame();
    }
};

TEST_F(OldMenu, TheModeButtonsLoadTheArenaByName) {
    frames(1);
    EXPECT_EQ(name->text(), "Pip");
    menu->jumpLimitMode();
    EXPECT_EQ(FightManager::mode, GameConfig::limitMode);
    // Still "main" after two frames and "fight" after six, so the wait ends somewhere between.
    frames(2);
    EXPECT_EQ(rt.activeScene()->name(), "main") << "it waits a moment first";
    frames(4);
    EXPECT_EQ(rt.activeScene()->name(), "fight");
    // In events sit in a queue until this call; without it the count would be 0 whatever the menu
    // had fired.
    Net::Event::processInEvents();
    EXPECT_EQ(records, 0);
}

}  // namespace
