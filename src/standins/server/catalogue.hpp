// What the server knows of the game's content: the skins it sells with their prices, the record
// keys it ranks, and the names it lends the game's bots.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace server {

// The price of a skin the shop sells; none for a key that is no skin.
std::optional<std::int32_t> skinPrice(std::string_view key);

// A record key the game reports, with the avatar properties that show its best value and, for
// the four lists the profile shows, the player's place in it.
struct RecordKey {
    std::string_view key;
    std::string_view best;
    std::string_view rank;  // empty when the profile shows no place
};
const std::vector<RecordKey>& recordKeys();
const RecordKey* recordKey(std::string_view key);

const std::vector<std::string_view>& botNames();

// What the server tells a client after its log-in: advert timing, newcomer settings, the advert
// key and relive limits, as public calls.
struct ConfigCall {
    std::string_view name;
    std::string_view data;
};
const std::vector<ConfigCall>& configurationCalls();

// How far a skill reaches, as the game's skill box has it.
float skillReach(std::int32_t skillId);
// The skills every avatar holds, which the skill box pulls.
const std::vector<std::int32_t>& avatarSkills();

}  // namespace server
