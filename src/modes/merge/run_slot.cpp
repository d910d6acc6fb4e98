/*
 * Shows a slot light as lit or unlit, in the picture of the unlocked airline level.
 */
#include "modes/merge/run_slot.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "modes/merge/quintale_utils.hpp"

#include <algorithm>

void RunSlot::UpdateSprite(bool hasPlane) {
    const auto& pictures = hasPlane ? full : empty;
    if (pictures.empty()) return;
    // Levels beyond the last picture keep it: with 3 pictures, level 5 shows index 2. The clamp
    // needs a list that is not empty.
    const int a = std::clamp(Quintale::Utils::GetUnlockedAirline(), 1, static_cast<int>(pictures.size()));
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->sprite = pictures[a - 1];
}
