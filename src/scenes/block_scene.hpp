// The block game's scene: a snake climbing between five lanes of numbered blocks, with the
// portrait frame's menu, HUD and dialogs over it.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildBlockScene(engine::Scene& scene);

}  // namespace scenes
