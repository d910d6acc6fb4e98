#include "arena/view/use_hud.hpp"

#include "engine/ui/floating_text.hpp"

void UseHUD::start() {}

void UseHUD::showSubHP(int) {}
