/*
 * Spends the telescope whoever uses it, but starts the wider view and the see-through grass for
 * the player alone, skipping either when its singleton is absent.
 */
#include "royale/items/telescope.hpp"

#include "arena/view/camera_follow.hpp"
#include "engine/object/game_object.hpp"
#include "royale/royale_spawn.hpp"

namespace {
constexpr float kRemoveDelay = 0.1f;
}

void Telescope::useItem(bool bPlayer) {
    if (bPlayer) beginTelescopeEffect();
    engine::destroy(gameObject(), kRemoveDelay);
}

void Telescope::beginTelescopeEffect() {
    if (CameraFollow* camera = CameraFollow::_instance->get()) camera->setRoyaleTelescopeEndTime();
    if (RoyaleSpawn* director = RoyaleSpawn::_instance->get()) director->beginAllGrasslandTransparent();
}
