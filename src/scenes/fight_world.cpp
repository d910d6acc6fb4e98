#include "scenes/fight_parts.hpp"

namespace scenes {

void buildFightWorld(engine::Scene&) {}

}  // namespace scenes
