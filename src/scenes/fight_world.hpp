// Names of the world's objects in the "fight" scene, for the builders that come after it and for
// whoever looks them up.
#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kFloorName = "floor";
inline constexpr std::string_view kWallName = "wall";
inline constexpr std::string_view kClassicSceneName = "classicScene";
// The shield template that the match manager hands to the player's head.
inline constexpr std::string_view kShieldName = "protectBg";

}  // namespace scenes
