// What the first scene makes for the whole run (the scene loader, the status line and the screen
// fader) and what every scene with a menu carries: the sound player with its clips, the music, the
// toast and the dialogs, on a canvas above the scene's own.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

inline constexpr int kPopupCanvasOrder = 1000;

// Made the first time only; later calls find them in place.
void buildLastingServices();

// The popup canvas with the toast and the dialogs, and the sound player; with music when asked.
engine::GameObject& buildSceneServices(engine::Scene& scene, bool withMusic);

}  // namespace scenes
