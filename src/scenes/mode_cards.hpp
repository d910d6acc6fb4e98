// What a mode's card on the main menu carries beyond its picture and name: the merge game's lap
// dial and the hand that points a newcomer at the colour game. The mode table names them.
#pragma once

class ExtraMainMenu;

namespace engine {
class GameObject;
}

namespace scenes {

void mergeDial(engine::GameObject& card, ExtraMainMenu& menu);
void colorModeHint(engine::GameObject& card, ExtraMainMenu& menu);

}  // namespace scenes
