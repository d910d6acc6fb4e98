// The colour game's scene: a snake climbing through groups of coloured blocks, eating its own
// colour and dodging the others, with the portrait frame's menu, HUD and dialogs over it, and the
// colour game's skin shop, free-skin offer and vibration switch.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildColorScene(engine::Scene& scene);

}  // namespace scenes
