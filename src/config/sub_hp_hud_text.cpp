/*
 * Polls both inputs each frame independently, so one frame can float both numbers.
 */
#include "config/sub_hp_hud_text.hpp"

#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/floating_text.hpp"

void SubHpHudText::update() {
    if (engine::Input::pointerPressedThisFrame()) add(-10, false);
    if (engine::Input::keyPressed(kRightButton)) add(10, true);
}

void SubHpHudText::add(int number, bool green) {
    engine::TextStyle style;
    style.size = 36;
    style.bold = true;
    style.color = green ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    // The number's own sign is shown: -10 keeps its minus, while 10 gets no plus.
    engine::GameObject& text =
        engine::FloatingText::spawn(gameObject(), std::to_string(number), {0, 0}, style);
    if (auto* floating = text.getComponent<engine::FloatingText>()) floating->duration = 1;
}
