// The merge game's scene: an airfield with its parking grid, the road the planes fly round, the
// runway, the bin, the balances and buttons, and every panel of the game.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildMergeScene(engine::Scene& scene);

}  // namespace scenes
