// The sky runner's scene: a five-lane track floating in a turning sky, seen in perspective from
// behind the snake, with the portrait frame's menu, HUD and dialogs over it.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildSkyScene(engine::Scene& scene);

}  // namespace scenes
