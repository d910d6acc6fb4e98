/*
 * Builds the fight scene in a fixed order: services, world, HUD, view and the Royale items.
 */
#include "scenes/fight_parts.hpp"
#include "scenes/royale_items.hpp"
#include "scenes/services.hpp"

namespace scenes {

void buildFightScene(engine::Scene& scene) {
    buildSceneServices(scene, false);
    buildFightWorld(scene);
    buildFightHud(scene);
    buildFightView(scene);
    buildRoyaleItems(scene);
}

}  // namespace scenes
