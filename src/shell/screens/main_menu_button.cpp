#include "shell/screens/main_menu_button.hpp"

#include "engine/ui/label.hpp"

void MainMenuButton::jumpClassicMode() {}
void MainMenuButton::jumpLimitMode() {}
void MainMenuButton::jumpName() {}
void MainMenuButton::jumpHelp() {}
void MainMenuButton::achievement() {}
void MainMenuButton::Exit() {}
void MainMenuButton::testButton() {}
void MainMenuButton::start() {}
engine::Routine MainMenuButton::loadAfter(float, std::string) { co_return; }
engine::Routine MainMenuButton::fightAfter(float, int) { co_return; }
engine::Routine MainMenuButton::exitAfter(float) { co_return; }
