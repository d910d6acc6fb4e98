// The "gameOver" scene is built in three files: the result card and the screen's buttons, the
// overlay with the reward panels, and the lucky wheel. They share the small builders below.
#pragma once

#include "engine/core/color.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/label.hpp"

#include <glm/glm.hpp>

#include <string>

class GameOver;

namespace engine {
class Scene;
}

namespace scenes {

void buildGameOverScene(engine::Scene& scene);

namespace game_over {

// A label centred at `offset` from an anchor of its parent.
engine::Label& label(engine::GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                     glm::vec2 offset, glm::vec2 size, float fontSize, engine::Color colour,
                     bool bold = true);
// A picture that takes no taps.
engine::GameObject& picture(engine::GameObject& parent, std::string name, std::string sprite,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

// Makes a panel grow in with a little overshoot each time it is shown.
void popIn(engine::GameObject& panel);

void buildResult(engine::GameObject& canvas, GameOver& screen);
void buildButtons(engine::GameObject& canvas, GameOver& screen);
void buildOverlay(engine::GameObject& canvas, GameOver& screen);
void buildWheel(engine::GameObject& overlay, GameOver& screen);

}  // namespace game_over
}  // namespace scenes
