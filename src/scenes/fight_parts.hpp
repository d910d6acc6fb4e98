// The "fight" scene is built in three layers, each in a file of its own: the world the snakes play
// in (floor, walls, food, snake templates), the match manager with its HUD, and the view (camera,
// loading spinner, hints). The scene's builder calls them in that order.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void buildFightScene(engine::Scene& scene);

void buildFightWorld(engine::Scene& scene);
void buildFightHud(engine::Scene& scene);
void buildFightView(engine::Scene& scene);

// Hangs a first-play hint over a HUD control and hands it to the scene's hint keeper, so each
// control brings its own hint whichever layer builds it and in whatever order.
enum class PlayHint { Item, Run };
void addPlayHint(engine::GameObject& control, PlayHint which);

}  // namespace scenes
