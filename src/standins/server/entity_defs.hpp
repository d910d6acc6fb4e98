// The entity types the local game server serves, as data: every property and method the client
// imports, with its wire type. The server builds its definition table from this, and the game's
// own tests read it to know which names and types a real server gives them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace server {

// Wire type ids. 1 to 17 are the client's built-in types; the rest are the containers this
// server declares in front of its entity definitions.
enum class WireType : std::uint16_t {
    STRING = 1,
    UINT8 = 2,
    UINT16 = 3,
    UINT32 = 4,
    UINT64 = 5,
    INT8 = 6,
    INT16 = 7,
    INT32 = 8,
    INT64 = 9,
    BLOB = 11,
    UNICODE = 12,
    FLOAT = 13,
    DOUBLE = 14,
    VECTOR3 = 16,
    // { dbid UINT64, name UNICODE, roleType UINT8 }: one avatar of an account.
    AVATAR_INFO = 30,
    AVATAR_INFO_ARRAY = 31,
    // { values AVATAR_INFO_ARRAY }: what onReqAvatarList carries.
    AVATAR_INFO_LIST = 32,
    // { name UNICODE, value STRING }: one row of a rank list.
    RANK_INFO = 33,
    RANK_INFO_ARRAY = 34,
    // { values RANK_INFO_ARRAY }: what onReqRankList carries.
    RANK_INFO_LIST = 35,
    // A list of texts: chat history, bot names.
    TEXT_LIST = 36,
};

// A container type the server declares: a FIXED_DICT with its members in wire order, or an ARRAY
// of one element type.
struct AliasType {
    WireType id;
    std::string_view kind;  // "FIXED_DICT" or "ARRAY"
    std::string_view name;
    struct Member {
        std::string_view key;
        WireType type;
    };
    std::vector<Member> members;          // FIXED_DICT only
    WireType element = WireType::STRING;  // ARRAY only
};

// Who sees a property, in the client's flag values.
enum class Flags : std::uint32_t {
    CELL_PUBLIC = 1,          // the server's parts only
    CELL_PRIVATE = 2,         // the server's parts only
    ALL_CLIENTS = 4,          // the owner and every avatar around it
    CELL_PUBLIC_AND_OWN = 8,  // the owner only
    OWN_CLIENT = 16,          // the owner only
    BASE_AND_CLIENT = 32,     // the owner, from the base
    BASE = 64,                // the server's parts only
    OTHER_CLIENTS = 128,      // every avatar around the owner, not the owner
};

// Whether a property of this flag goes to the avatar's own client, and to the clients that see
// the avatar.
constexpr bool reachesOwner(Flags f) {
    return f == Flags::ALL_CLIENTS || f == Flags::CELL_PUBLIC_AND_OWN || f == Flags::OWN_CLIENT ||
           f == Flags::BASE_AND_CLIENT;
}
constexpr bool reachesOthers(Flags f) { return f == Flags::ALL_CLIENTS || f == Flags::OTHER_CLIENTS; }

struct PropertyDef {
    std::uint16_t utype;
    Flags flags;
    std::int16_t alias;  // one-byte id on the wire
    std::string_view name;
    std::string_view defaultValue;
    WireType type;
};

struct MethodDef {
    std::uint16_t utype;
    std::int16_t alias;  // client methods only; -1 for base and cell methods
    std::string_view name;
    std::vector<WireType> args;
};

struct EntityTypeDef {
    std::string_view name;
    std::uint16_t utype;
    std::vector<PropertyDef> properties;
    std::vector<MethodDef> clientMethods;  // the server calls these on the client's entity
    std::vector<MethodDef> baseMethods;    // the client calls these on the server
    std::vector<MethodDef> cellMethods;
};

const std::vector<AliasType>& aliasTypes();
// Account first, then Avatar.
const std::vector<EntityTypeDef>& entityTypes();
const EntityTypeDef& entityType(std::string_view name);

// The public calls the client may make on its avatar's cell, each with one STRING of data.
inline constexpr std::string_view kPublicCalls[] = {
    "addGoldMoney", "setUseSkin", "buySkin", "getLuckSkin", "rateInGooglePlay", "onFinishRewardedVideo"};

// The fourteen record properties of an avatar; each also has a cell property of that name.
inline constexpr std::string_view kRecordProperties[] = {
    "maxClassicLength",    "maxClassicKill",    "maxLimitLength",  "maxLimitKill",    "maxPvpFreeLength",
    "maxPvpFreeKill",      "classicLengthRank", "classicKillRank", "limitLengthRank", "limitKillRank",
    "maxPveRoyaleChicken", "maxPveBlockScore",  "maxPveSkyScore",  "maxPveColorScore"};

}  // namespace server
