#include "shell/screens/extra_main_menu.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

void ExtraMainMenu::jumpClassicMode() {}
void ExtraMainMenu::jumpLimitMode() {}
void ExtraMainMenu::jumpPvpFreeMode() {}
void ExtraMainMenu::jumpPveRoyaleMode() {}
void ExtraMainMenu::jumpPveBlockMode() {}
void ExtraMainMenu::jumpColorMode() {}
void ExtraMainMenu::jumpSkyMode() {}
void ExtraMainMenu::jumpMergeModeButton() {}
void ExtraMainMenu::achievement() {}
void ExtraMainMenu::jumpName() {}
void ExtraMainMenu::jumpHelp() {}
void ExtraMainMenu::jumpShop() {}
void ExtraMainMenu::jumpChat() {}
void ExtraMainMenu::jumpCommentButton() {}
void ExtraMainMenu::Exit() {}
void ExtraMainMenu::clickGetNewbeeRewardBtn() {}
bool ExtraMainMenu::canEnterGame() const { return true; }
void ExtraMainMenu::enterHengpingMode(int) {}
void ExtraMainMenu::start() {}
void ExtraMainMenu::update() {}
void ExtraMainMenu::refreshBalances() {}
void ExtraMainMenu::checkCommentButton() {}
void ExtraMainMenu::startNow(int) {}
