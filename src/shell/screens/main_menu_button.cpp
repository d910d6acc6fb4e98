/*
 * Loads the save and shows the player's name, then answers each menu button with a routine that
 * waits a moment before it loads a scene or quits. Fights share one scene and differ by the mode
 * set beforehand.
 */
#include "shell/screens/main_menu_button.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_system.hpp"

void MainMenuButton::start() {
    GameSaveData::Load();
    if (engine::Label* name = nameLabel.get()) name->setText(GameSaveData::cPlayerName.get());
}

// The scene name is taken by value because the routine outlives the call that started it.
engine::Routine MainMenuButton::loadAfter(float seconds, std::string scene) {
    co_await engine::WaitSeconds{seconds};
    engine::Runtime::current().loadScene(scene);
}

engine::Routine MainMenuButton::fightAfter(float seconds, int mode) {
    // Set before the wait, so it is in place when the fight scene loads; a second press during the
    // wait replaces it.
    FightManager::mode = mode;
    co_await engine::WaitSeconds{seconds};
    engine::Runtime::current().loadScene("fight");
}

engine::Routine MainMenuButton::exitAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Saved after the wait, so changes made during it are kept too.
    GameSaveData::Save();
    engine::Runtime::current().quit();
}

void MainMenuButton::jumpClassicMode() { startRoutine(fightAfter(0.05f, GameConfig::classicMode)); }
void MainMenuButton::jumpLimitMode() { startRoutine(fightAfter(0.05f, GameConfig::limitMode)); }
void MainMenuButton::jumpName() { startRoutine(loadAfter(0.05f, "name")); }
void MainMenuButton::jumpHelp() { startRoutine(loadAfter(0.05f, "help")); }
void MainMenuButton::achievement() { startRoutine(loadAfter(0.5f, "rank")); }
void MainMenuButton::Exit() { startRoutine(exitAfter(0.6f)); }

void MainMenuButton::testButton() {
    // Only logs which input field has the focus, if any.
    engine::UiSystem* ui = engine::UiSystem::current();
    if (!ui) {
        engine::Log::info("testButton: no interface");
        return;
    }
    if (engine::InputField* field = ui->focusedField())
        engine::Log::info("testButton: " + field->gameObject().name());
    else
        engine::Log::info("testButton: nothing selected");
}
