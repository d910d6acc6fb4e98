// The tags by which the arena tells the objects of a contact apart: the three kinds of snake head,
// segments, food, the walls, hiding grass, bot sensors, the magnet and the Royale items.
#pragma once

#include <string_view>

namespace tags {

inline constexpr std::string_view player = "Player";
inline constexpr std::string_view enemy = "enemy";
inline constexpr std::string_view otherPlayer = "OtherPlayer";
inline constexpr std::string_view body = "body";
inline constexpr std::string_view food = "food";
inline constexpr std::string_view rock = "rock";
inline constexpr std::string_view royaleRock = "royaleRock";
inline constexpr std::string_view grassland = "grassland";
inline constexpr std::string_view detect = "detect";
inline constexpr std::string_view pullFood = "pullfood";
inline constexpr std::string_view fire = "fire";
inline constexpr std::string_view bomb = "bomb";
inline constexpr std::string_view telescope = "telescope";
inline constexpr std::string_view bat = "bat";
inline constexpr std::string_view usedItem = "usedItem";

// A snake's head: the local player, a bot or another online player.
bool isHead(std::string_view tag);

// An item of the Royale bag lying on the map, not yet thrown.
bool isItem(std::string_view tag);

}  // namespace tags
