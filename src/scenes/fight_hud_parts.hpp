// The pieces of the fight scene's HUD, each built into the HUD canvas and wired to the match
// manager: counters and controls, the top-ten table, the kill banner and text line, the relive
// panel, and the bots' spawner with its detector.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/label.hpp"

#include <glm/glm.hpp>

#include <string>

class FightManager;

namespace engine {
class Scene;
}

namespace scenes::hud {

// HUD colours and sizes, in logical pixels of the 1280x720 landscape screen.
inline constexpr engine::Color kGold = engine::rgb(0xffd84a);
inline constexpr engine::Color kHudText = engine::kWhite;
inline constexpr engine::Color kHudRim = engine::rgba(0x0d1420e6);
inline constexpr float kMargin = 16;
// The top of the HUD's upper row: below the status line's rows (36 to 72 on the landscape screen),
// so that a notice never covers a counter, the clock, the ranking or the map.
inline constexpr float kTopRow = 80;

// A HUD label: bold white with a dark rim, so it reads over any floor.
engine::Label& label(engine::GameObject& parent, std::string name, std::string text, float size,
                     engine::HAlign align = engine::HAlign::Center);
// An object placed at an anchor of its parent with its centre `offset` from it.
engine::GameObject& box(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                        glm::vec2 offset = {0, 0});
engine::Ref<engine::AudioClip> clip(const char* name);
// A dark pill with an icon at its left and a number beside it; its object is `name` + "Pill".
engine::Ref<engine::Label> pill(engine::GameObject& parent, std::string name, const char* icon,
                                glm::vec2 offset, glm::vec2 anchor = {0, 0});
inline constexpr glm::vec2 kPillSize{164, 58};
// Makes the object spring in each time it is shown.
void popInWhenShown(engine::GameObject& o);

void buildCounters(engine::GameObject& canvas, FightManager& fm);
void buildControls(engine::GameObject& canvas);
void buildRankTable(engine::GameObject& canvas, FightManager& fm);
void buildKillBanner(engine::GameObject& canvas, FightManager& fm);
void buildTextLine(engine::GameObject& canvas, FightManager& fm);
void buildRelivePanel(engine::GameObject& canvas, FightManager& fm);
void buildBotSpawner(engine::Scene& scene);
// The Royale minimap, alive count and winner line; the rank table and coin count make way.
void buildRoyaleHud(engine::GameObject& canvas, FightManager& fm);

}  // namespace scenes::hud
