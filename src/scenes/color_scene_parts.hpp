// What the colour game's scene builders share: the skins on offer, and the panels that only this
// game has, built over its canvas and wired to its manager and skin manager.
#pragma once

#include "engine/object/game_object.hpp"

#include <array>
#include <string>

class ColorMainGameManager;
class ColorSkinMgr;

namespace scenes::color_parts {

// The skins in shop order; the first is the one every player starts with.
inline constexpr std::array<const char*, 8> kSkins{"iconSnake",   "catSnake",   "frogSnake",  "robotSnake",
                                                   "dragonSnake", "bunnySnake", "alienSnake", "crownSnake"};
std::string headSprite(const std::string& skin);
std::string faceSprite(const std::string& skin);

// The shop button and the vibration switch on the menu.
void buildMenuExtras(engine::GameObject& menu, ColorMainGameManager& gm);
void buildShop(engine::GameObject& canvas, ColorMainGameManager& gm, ColorSkinMgr& skins);
void buildFreeSkin(engine::GameObject& canvas, ColorMainGameManager& gm);

}  // namespace scenes::color_parts
