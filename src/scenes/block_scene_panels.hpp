// The screens of the portrait manager frame, built over a portrait game's world and wired to its
// manager: the menu with its start buttons, balances, gifts and swipe hint, the playing HUD with
// the score and the level bar or crown, the relive offer, the result dialog and the two gift
// panels. Each is a panel group that the manager shows and hides; the dialogs dim and block what
// lies beneath them.
#pragma once

#include "engine/object/game_object.hpp"
#include "engine/ui/label.hpp"

#include <glm/glm.hpp>

#include <string>

class ModeGameManager;

namespace scenes::mode_panels {

// What a game names on its screens.
struct Words {
    std::string title;  // the game's name over its menu
    std::string hint;   // how to play, under the swipe hint
};

void buildMenu(engine::GameObject& canvas, ModeGameManager& gm, const Words& words);
// Where the counters of play stand: at the top, or low on the screen for a game whose course
// comes down through the whole upper screen, so that they never cover what is coming.
enum class ScorePlace { Top, Foot };
void buildHud(engine::GameObject& canvas, ModeGameManager& gm, ScorePlace scorePlace = ScorePlace::Top);
void buildRelive(engine::GameObject& canvas, ModeGameManager& gm);
void buildResult(engine::GameObject& canvas, ModeGameManager& gm);
void buildGifts(engine::GameObject& canvas, ModeGameManager& gm);

// Shared by the builders.
engine::GameObject& layer(engine::GameObject& canvas, std::string name, bool dims);
engine::GameObject& area(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                         glm::vec2 offset = {0, 0});
engine::Label& words(engine::GameObject& parent, std::string name, std::string text, float size,
                     engine::Color colour, bool outlined = false);
engine::GameObject& picture(engine::GameObject& parent, std::string name, std::string sprite,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
// Makes a dialog's card spring in each time its panel is shown.
void popWhenShown(engine::GameObject& card);

}  // namespace scenes::mode_panels
