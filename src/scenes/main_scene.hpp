// The first scene and the main menu: the player's name, coins and rubies over a calm field with a
// snake gliding across it, and a large picture button for each mode that can be played. The first
// time it loads it also makes the services that last the whole run.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildMainScene(engine::Scene& scene);

}  // namespace scenes
