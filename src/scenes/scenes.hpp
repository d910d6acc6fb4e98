// Every scene of the game, registered with the runtime under its name, and the way each one is
// held: the arena and its screens lie on their side, everything else stands upright.
#pragma once

#include "engine/platform/screen.hpp"

#include <string_view>

namespace engine {
class Runtime;
}

namespace scenes {

inline constexpr const char* kFirstScene = "main";

void registerAll(engine::Runtime& runtime);
engine::Orientation orientationOf(std::string_view sceneName);

}  // namespace scenes
