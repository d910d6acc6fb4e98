// The tags by which the sky runner's head tells what it has run into.
#pragma once

namespace sky_tags {

inline constexpr const char* kObstacle = "skyModeObstacle";
inline constexpr const char* kFood = "skyModeFood";
inline constexpr const char* kEmpty = "skyModeEmpty";
inline constexpr const char* kJumpGround = "skyModeJumpGround";
inline constexpr const char* kLevelEnd = "skyModeLevelEnd";
inline constexpr const char* kGround = "skyModeGround";

}  // namespace sky_tags
