#include "scenes/fight_parts.hpp"

namespace scenes {

void buildFightHud(engine::Scene&) {}

}  // namespace scenes
