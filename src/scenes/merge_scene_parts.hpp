// The pieces the merge scene is built from, shared by its files: the airfield and its templates,
// the heads-up bar and buttons, and the panels. Sizes are world units in the field and logical
// pixels on the canvases.
#pragma once

#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <string>

class HomeController;
namespace engine {
class Scene;
class Label;
class Image;
class Button;
}  // namespace engine

namespace scenes::merge {

inline constexpr int kPlaneLevels = 12;
inline constexpr int kAirlineLevels = 6;
inline constexpr int kHudOrder = 10;
inline constexpr int kPanelOrder = 500;
// The toast's middle above the screen's lower edge: just over the foot row of buttons, or, while a
// panel covers that row, beneath the panel.
inline constexpr float kToastAboveFoot = 212;
inline constexpr float kToastUnderPanels = 42;

// Where things stand on the field.
inline constexpr glm::vec3 kGridCentre{0, 1.0f, 0};
inline constexpr glm::vec3 kRunwayAt{-0.9f, -2.5f, 0};
inline constexpr glm::vec3 kBinAt{2.1f, -2.5f, 0};
inline constexpr glm::vec3 kGoalAt{-3.0f, 0.1f, 0};

std::string planeSprite(int index);
std::string hiddenPlaneSprite(int index);

// The field, its templates and the objects the controller works with.
void buildField(engine::Scene& scene, HomeController& home);
// The bar across the top, the buttons along the foot and the tutorial's arrows.
void buildHud(engine::Scene& scene, HomeController& home);
// Every panel, on a canvas above the bar.
void buildPanels(engine::Scene& scene, HomeController& home);

// Small builders of the merge scene's canvases.
engine::Label& label(engine::GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                     glm::vec2 offset, glm::vec2 size, float fontSize, engine::Color colour,
                     bool bold = true);
engine::Image& picture(engine::GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size);
// A round picture button named after its operation, with a small caption under it.
engine::Button& iconButton(engine::GameObject& parent, std::string name, std::string icon,
                           std::string caption, glm::vec2 anchor, glm::vec2 offset, float size = 112);

}  // namespace scenes::merge
