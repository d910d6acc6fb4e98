// The tags and names by which the block game's objects find each other.
#pragma once

namespace block_tags {

inline constexpr const char* kBox = "Box";              // a block of a full row
inline constexpr const char* kSimpleBox = "SimpleBox";  // a single block
inline constexpr const char* kBar = "Bar";
inline constexpr const char* kLevelEnd = "blockModeLevelEnd";
inline constexpr const char* kFood = "Food";
inline constexpr const char* kSnake = "Snake";
inline constexpr const char* kSnakeManager = "SnakeManager";
// Part of the name of every bar's collider object: the drag test looks for it.
inline constexpr const char* kBarName = "Bar";

}  // namespace block_tags
