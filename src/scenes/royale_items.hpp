// The Royale items' share of the "fight" scene: the four item templates with their looks and
// bursts, the Royale bots' two sensors, and on the HUD the item button with its cool-down, the
// bag's slots, the picked-up icon and the item-kill banner.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildRoyaleItems(engine::Scene& scene);

}  // namespace scenes
