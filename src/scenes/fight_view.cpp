#include "scenes/fight_parts.hpp"

namespace scenes {

void buildFightView(engine::Scene&) {}

}  // namespace scenes
