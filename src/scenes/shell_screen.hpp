// What every small screen of the shell is made on: a calm field with the screen's name across
// the top and a back button in the corner, over the services that every scene with a menu has.
#pragma once

#include "engine/core/color.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

#include <functional>
#include <string>

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace scenes::shell_screen {

// The height of the band that holds the name and the back button. Both stand in a row below the
// status line's rows, so a notice never covers them; on an upright screen those rows lie lower.
inline constexpr float kTitleBand = 150;
inline constexpr float kUprightTitleBand = 210;
float titleBand(const engine::Scene& scene);
// The middle of that row, and the size and edge distance of the round buttons in its corners.
float headingRow(const engine::Scene& scene);
inline constexpr float kCornerButton = 68;
inline constexpr float kCornerEdge = 24;
inline constexpr engine::Color kCard = engine::rgba(0xffffffe6);
inline constexpr engine::Color kRowTint = engine::rgba(0xe8f4ecff);

// The camera, the field and the canvas with the screen's name; the screen's content goes on the
// canvas below the title band.
engine::GameObject& begin(engine::Scene& scene, const std::string& canvasName, const std::string& heading);
// The back button, named after the operation it calls; Escape presses it too.
engine::Button& backButton(engine::GameObject& canvas, engine::Component& owner, std::function<void()> back);
// The popup canvas, the sound player and the loading cover, after the screen's own content.
void end(engine::Scene& scene);

// A rounded light card, placed by anchor and offset.
engine::GameObject& card(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                         glm::vec2 offset = {0, 0});
// A label of a size and colour, placed by anchor and offset.
engine::Label& label(engine::GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 offset, float fontSize, engine::Color colour,
                     bool bold = false);
// A picture that takes no taps.
engine::GameObject& picture(engine::GameObject& parent, std::string name, std::string sprite,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

}  // namespace scenes::shell_screen
