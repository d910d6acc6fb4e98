/*
 * Builds, once per run, the container types and the two entity types the server offers, Account
 * and Avatar. build() puts the two together at the first call of entityTypes(), and the avatar's
 * longer lists come from helpers that add generated rows for the name arrays in the header.
 * entityDefTable() writes these tables in the order they stand in, so moving a row changes the
 * bytes the client imports. The names are views of string literals and stay valid for the whole
 * run.
 */
#include "standins/server/entity_defs.hpp"

#include <stdexcept>
#include <string>

namespace server {

namespace {

using W = WireType;

// Each row's alias equals its place in the list, from 0 to 25, and no two rows share a utype.
std::vector<PropertyDef> avatarProperties() {
    // A snake's heading, speed and send time steer its picture on the other players' screens; its
    // own client has them already.
    std::vector<PropertyDef> p = {
        {40, Flags::ALL_CLIENTS, 0, "position", "", W::VECTOR3},
        {41, Flags::ALL_CLIENTS, 1, "direction", "", W::VECTOR3},
        {42, Flags::ALL_CLIENTS, 2, "name", "", W::UNICODE},
        {43, Flags::ALL_CLIENTS, 3, "bodyLen", "0", W::INT32},
        {44, Flags::ALL_CLIENTS, 4, "iAllKill", "0", W::INT32},
        {45, Flags::ALL_CLIENTS, 5, "useSkin", "red", W::UNICODE},
        {46, Flags::OTHER_CLIENTS, 6, "directionX", "0", W::FLOAT},
        {47, Flags::OTHER_CLIENTS, 7, "directionY", "0", W::FLOAT},
        {48, Flags::OTHER_CLIENTS, 8, "speed", "0", W::FLOAT},
        {49, Flags::OTHER_CLIENTS, 9, "sendTime", "0", W::FLOAT},
        {50, Flags::OWN_CLIENT, 10, "goldMoney", "0", W::INT32},
        {51, Flags::OWN_CLIENT, 11, "hadSkinListJson", "", W::UNICODE},
    };
    // Record properties are numbered in the order of kRecordProperties: the fourteen names take
    // utypes 60 to 73 and aliases 12 to 25, going on from alias 11 above. A name put in the middle
    // of that array renumbers those after it.
    std::uint16_t utype = 60;
    std::int16_t alias = 12;
    for (std::string_view record : kRecordProperties)
        p.push_back({utype++, Flags::OWN_CLIENT, alias++, record, "0", W::INT32});
    return p;
}

std::vector<MethodDef> avatarCellMethods() {
    std::vector<MethodDef> m = {
        {301, -1, "updatePlayerExtInfo", {W::DOUBLE, W::DOUBLE, W::DOUBLE, W::DOUBLE}},
        {302, -1, "updatePlayerLen", {W::INT32}},
        {303, -1, "addPlayerKill", {W::INT32, W::INT32, W::UNICODE, W::UNICODE}},
        {304, -1, "sendUserRecord", {W::STRING, W::INT32}},
        {305, -1, "updateUserName", {W::UNICODE}},
        {306, -1, "relive", {W::UINT8}},
        {307, -1, "jump", {}},
        {308, -1, "useTargetSkill", {W::INT32, W::INT32}},
        {309, -1, "requestPull", {}},
    };
    // Numbered in array order too: addGoldMoney is 320 and onFinishRewardedVideo 325, clear of 301
    // to 309 above.
    std::uint16_t utype = 320;
    for (std::string_view call : kPublicCalls) m.push_back({utype++, -1, call, {W::STRING}});
    return m;
}

// The braces fill EntityTypeDef by position: properties, client methods, base methods, cell
// methods. Account has neither properties nor cell methods, and its empty braces hold those
// places.
std::vector<EntityTypeDef> build() {
    EntityTypeDef account{
        "Account",
        1,
        {},
        {
            {101, 0, "onReqAvatarList", {W::AVATAR_INFO_LIST}},
            {102, 1, "onCreateAvatarResult", {W::UINT8, W::AVATAR_INFO}},
            {103, 2, "onRemoveAvatar", {W::UINT64}},
        },
        {
            {111, -1, "reqAvatarList", {}},
            {112, -1, "reqCreateAvatar", {W::UINT8, W::UNICODE}},
            {113, -1, "reqRemoveAvatar", {W::UNICODE}},
            {114, -1, "selectAvatarGame", {W::UINT64}},
        },
        {},
    };
    // The avatar's utypes lie in separate ranges: properties from 40 to 73, client methods from
    // 201, base methods from 251, cell methods from 301.
    EntityTypeDef avatar{
        "Avatar",
        2,
        avatarProperties(),
        {
            {201, 0, "onUpdateUserName", {W::UNICODE}},
            {202, 1, "onReqChatHistory", {W::TEXT_LIST}},
            {203, 2, "onSendChatMsg", {W::UNICODE}},
            {204, 3, "onReqRankList", {W::STRING, W::RANK_INFO_LIST}},
            {205, 4, "onReqEnemyName", {W::TEXT_LIST}},
            {206, 5, "killSoundInfo", {W::INT32, W::INT32, W::UNICODE, W::UNICODE}},
            {207, 6, "onPublicAvatarRPC", {W::STRING, W::STRING}},
            {208, 7, "onJump", {}},
            {209, 8, "onAddSkill", {W::INT32}},
            {210, 9, "onRemoveSkill", {W::INT32}},
            {211, 10, "recvDamage", {W::INT32, W::INT32, W::INT32, W::INT32}},
        },
        {
            {251, -1, "sendUserRecordToBase", {W::STRING, W::INT32, W::UNICODE}},
            {252, -1, "reqRankList", {W::STRING}},
            {253, -1, "reqEnemyName", {}},
            {254, -1, "wantEnterPvpFreeRoom", {}},
            {255, -1, "playerGameOver", {}},
            {256, -1, "reqChatHistory", {}},
            {257, -1, "sendChatMsg", {W::UNICODE}},
        },
        avatarCellMethods(),
    };
    return {std::move(account), std::move(avatar)};
}

}  // namespace

// A container stands after the one it is made of: AVATAR_INFO, its array, then the list that wraps
// the array. The last {} of a FIXED_DICT row sets element to 0, not to the default STRING;
// entityDefTable() writes element for arrays only.
const std::vector<AliasType>& aliasTypes() {
    static const std::vector<AliasType> types = {
        {W::AVATAR_INFO,
         "FIXED_DICT",
         "AVATAR_INFO",
         {{"dbid", W::UINT64}, {"name", W::UNICODE}, {"roleType", W::UINT8}},
         {}},
        {W::AVATAR_INFO_ARRAY, "ARRAY", "AVATAR_INFO_ARRAY", {}, W::AVATAR_INFO},
        {W::AVATAR_INFO_LIST, "FIXED_DICT", "AVATAR_INFO_LIST", {{"values", W::AVATAR_INFO_ARRAY}}, {}},
        {W::RANK_INFO, "FIXED_DICT", "RANK_INFO", {{"name", W::UNICODE}, {"value", W::STRING}}, {}},
        {W::RANK_INFO_ARRAY, "ARRAY", "RANK_INFO_ARRAY", {}, W::RANK_INFO},
        {W::RANK_INFO_LIST, "FIXED_DICT", "RANK_INFO_LIST", {{"values", W::RANK_INFO_ARRAY}}, {}},
        {W::TEXT_LIST, "ARRAY", "TEXT_LIST", {}, W::UNICODE},
    };
    return types;
}

const std::vector<EntityTypeDef>& entityTypes() {
    static const std::vector<EntityTypeDef> types = build();
    return types;
}

// The match is exact, case included. An unknown name throws, so the caller gets a reference that
// stays valid for the whole run and has no null to test for.
const EntityTypeDef& entityType(std::string_view name) {
    for (const EntityTypeDef& t : entityTypes())
        if (t.name == name) return t;
    throw std::out_of_range("no entity type " + std::string(name));
}

}  // namespace server
