/*
 * Answers lookups in fixed tables of skins, record keys, bot names, configuration calls and
 * skills. The tables are statics that nothing here changes once they are built, so references,
 * pointers and views into them stay good while the server runs. Callers that send a whole table
 * send it in the order written here.
 */
#include "standins/server/catalogue.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace server {

// The match is exact, case included: "red" costs 10, while "Red" gives nullopt. Buying and the
// free grant both ask here first, so a skin left out of the table can be neither sold nor given
// away.
std::optional<std::int32_t> skinPrice(std::string_view key) {
    static constexpr std::pair<std::string_view, std::int32_t> kPrices[] = {
        {"red", 10},           {"green", 10},        {"blue", 10},         {"zhongGuoXin", 50},
        {"caoMao", 50},        {"huangShuLang", 50}, {"mengMianCiKe", 30}, {"jueDiJingLong", 300},
        {"meiYingLong", 300},  {"kongTianShi", 300}, {"changE", 500},      {"baXiGouGou", 100},
        {"xiBanYaLaoHu", 100},
    };
    for (const auto& [k, price] : kPrices)
        if (k == key) return price;
    return std::nullopt;
}

// An empty rank makes loadRecords skip the place and keep the best value alone.
const std::vector<RecordKey>& recordKeys() {
    static const std::vector<RecordKey> keys = {
        {"classicLength", "maxClassicLength", "classicLengthRank"},
        {"classicKill", "maxClassicKill", "classicKillRank"},
        {"limitLength", "maxLimitLength", "limitLengthRank"},
        {"limitKill", "maxLimitKill", "limitKillRank"},
        {"pvpFreeLength", "maxPvpFreeLength", ""},
        {"pvpFreeKill", "maxPvpFreeKill", ""},
        {"pveRoyaleChicken", "maxPveRoyaleChicken", ""},
        {"pveBlockScore", "maxPveBlockScore", ""},
        {"pveSkyScore", "maxPveSkyScore", ""},
        {"pveColorScore", "maxPveColorScore", ""},
    };
    return keys;
}

// Searches by the reported key, not the property name: "limitKill" is found, "maxLimitKill" gives
// nullptr. The pointer leads into the static vector, so the caller must not free it.
const RecordKey* recordKey(std::string_view key) {
    const auto& keys = recordKeys();
    auto it = std::find_if(keys.begin(), keys.end(), [&](const RecordKey& k) { return k.key == key; });
    return it == keys.end() ? nullptr : &*it;
}

const std::vector<std::string_view>& botNames() {
    static const std::vector<std::string_view> names = {
        "Pip",  "Mossy",  "Juniper", "Tansy",  "Bramble", "Clover", "Fennel", "Hazel",
        "Wren", "Sorrel", "Nettle",  "Marlow", "Quill",   "Rowan",  "Sprig",  "Tully",
        "小青", "阿龙",   "星星",    "Layla",  "Omar",    "Noor",   "Kasim",  "Yara",
    };
    return names;
}

const std::vector<ConfigCall>& configurationCalls() {
    // The game's own defaults: the server could tune adverts and relives, but the local one has
    // no reason to. The relive limits are one per mode from 0 to 7.
    static const std::vector<ConfigCall> calls = {
        {"setInterstitialInterval", "10"},
        {"serverInitAllAdmobTimeConfig", "0|10|32|32|0|5|2"},
        {"serverInitNewbeeAdsConfig", "0|0|3|1|10000|1|120"},
        // The advert key is the server's configuration, not the catalogue's: sent only when set.
        {"serverInitAdmobKey", ""},
        {"serverInitReliveConfig", "5|5|5|5|5|5|5|5"},
    };
    return calls;
}

// Ids outside the list, unknown ones too, get the short reach: of the two avatarSkills, 1000101
// reaches 20 and 1000102 only 3.
float skillReach(std::int32_t skillId) {
    static constexpr std::int32_t kFar[] = {1000101, 2000101, 3000101, 4000101, 5000101, 6000101};
    return std::find(std::begin(kFar), std::end(kFar), skillId) != std::end(kFar) ? 20.0f : 3.0f;
}

const std::vector<std::int32_t>& avatarSkills() {
    static const std::vector<std::int32_t> skills = {1000101, 1000102};
    return skills;
}

}  // namespace server
