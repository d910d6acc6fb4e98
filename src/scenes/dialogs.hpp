// The dialogs a scene can show: a question with yes and no, a notice with OK, leaving the game,
// rating it and the pause. Each is a template under the scene's dialog controller, in the widget
// theme: a shade over the screen that takes every tap, and a panel that pops in with a badge on
// its head.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class DialogController;

namespace scenes {

// The controller, covering the canvas, with a template for each kind of dialog the game shows.
DialogController& buildDialogs(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace scenes
