/*
 * Builds the Royale location grid and turns its ids back into map positions, draws random
 * positions, bot lengths and names, and applies the relive limits sent by the server. The
 * functions work on class-wide state, so they need no instance, but a location id resolves only
 * after the grid has been built. That happens once, when the first component wakes or when a
 * caller asks for it.
 */
#include "config/game_config.hpp"

#include "config/name_tables.hpp"
#include "config/text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/device.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

static_assert(GameConfig::iBodyPathDis == 2, "two path points between segments, as in float");

void GameConfig::awake() {
    _instance = engine::Ref<GameConfig>(this);
    checkInitAllRoyaleLocId();
}

// bare_ owns the fallback object, while _instance merely refers to it. Its awake() is not called
// here, so a caller that needs the grid must run checkInitAllRoyaleLocId() itself.
GameConfig& GameConfig::GetInstance() {
    if (GameConfig* c = _instance->get()) return *c;
    bare_ = std::make_shared<GameConfig>();
    _instance = engine::Ref<GameConfig>(bare_->get());
    return *bare_.get();
}

void GameConfig::checkInitAllRoyaleLocId() {
    std::vector<int>& ids = arrAllRoyaleLocId;
    if (!ids.empty()) return;
    // 20.48 / 3.5 is about 5.85; less 0.5 and cut to a whole number, n is 5, so the grid reaches
    // five steps of 3.5 from the centre.
    const float e = fDefaultPoisonRadius / fDistanceLocId;
    const int n = static_cast<int>(static_cast<double>(e) - 0.5);
    // Keeps the points inside the circle of n steps. Adding 100 makes both parts positive, so they
    // can be split again by division: i = 2, j = -3 gives 1000 * 102 + 97 = 102097.
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
            if (i * i + j * j <= n * n) ids.push_back(iMulIndex * (i + iAddIndex) + (j + iAddIndex));
}

glm::vec2 GameConfig::getLocVector(int iLocId) {
    const std::vector<int>& ids = arrAllRoyaleLocId;
    if (std::find(ids.begin(), ids.end(), iLocId) == ids.end()) {
        engine::Log::info(fmt::format("输入的iLocId错误, iLocId: {}", iLocId));
        return {0, 0};
    }
    // Undoes the packing: 102097 gives a = 102 and a rest of 97, hence x = 3.5 * 2 = 7 and y = 3.5
    // * -3 = -10.5.
    const int a = iLocId / iMulIndex;
    const float x = fDistanceLocId * static_cast<float>(a - iAddIndex);
    const float y = fDistanceLocId * static_cast<float>(iLocId - iMulIndex * a - iAddIndex);
    return {x, y};
}

glm::vec2 GameConfig::get_random_pos() {
    // Four fifths of the arena keeps the point off the edges: from -8.192 to 8.192 on each axis.
    const float x = engine::Random::range(minX * 4 / 5, maxX * 4 / 5);
    const float y = engine::Random::range(minY * 4 / 5, maxY * 4 / 5);
    return {x, y};
}

int GameConfig::ramdon_comm_enemy_body_len() {
    // The tests run from the highest threshold down, so each sees only what the ones above left.
    // Of 1000 draws about 149 give 100 to 299, 151 give 100 to 199, 250 give 50 to 99 and 450 give
    // 18 to 49.
    const int a = engine::Random::range(0, 1000);
    if (a >= 851) return 100 + engine::Random::range(0, 200);
    if (a >= 700) return 100 + engine::Random::range(0, 100);
    if (a >= 450) return engine::Random::range(50, 100);
    return engine::Random::range(defaultBodyLen, 50);
}

int GameConfig::ramdon_royale_enemy_body_len() { return engine::Random::range(defaultBodyLen, 100); }

bool GameConfig::haveReliveChance(int iMode, int iCnt) {
    const std::map<int, int>& limits = dicMaxReliveCntConfig;
    auto it = limits.find(iMode);
    // iCnt is the number of relives already used: with a limit of 5, a count of 4 still passes and
    // 5 does not.
    return it != limits.end() && iCnt < it->second;
}

namespace {
std::string describeLimits(const std::map<int, int>& limits) {
    std::string out = "{";
    for (auto& [mode, limit] : limits) {
        if (out.size() > 1) out += ", ";
        out += fmt::format("{}: {}", mode, limit);
    }
    return out + "}";
}
}  // namespace

void GameConfig::serverInitReliveConfig(const std::string& cData) {
    const std::vector<std::string> fields = config::split(config::trim(cData), '|');
    if (fields.size() != 8) {
        engine::Log::warning("serverInitReliveConfig error: " + cData);
        return;
    }
    // Read every field before changing any, so that a damaged string leaves all limits as they were.
    std::vector<int> values;
    for (const std::string& f : fields) {
        std::optional<int> v = config::parseInt(config::trim(f));
        if (!v) {
            engine::Log::warning("serverInitReliveConfig error: a field is no whole number: " + cData);
            return;
        }
        values.push_back(*v);
    }
    std::map<int, int>& limits = dicMaxReliveCntConfig;
    // A field of zero or less keeps the present limit, and a mode without an entry gains none.
    // "3|0|5|5|5|5|5|5" sets mode 0 to 3 and leaves mode 1 alone.
    for (int k = 0; k < 8; ++k)
        if (values[k] > 0 && limits.count(k)) limits[k] = values[k];
    engine::Log::info("dicMaxReliveCntConfig Set: " + describeLimits(limits));
}

bool GameConfig::isChineseLanguage() { return engine::Device::language() == "zh"; }
bool GameConfig::isArabicLanguage() { return engine::Device::language() == "ar"; }

namespace {
std::string pick(const std::vector<std::string>& table) {
    // An empty table gives an empty name; GameSaveData::awake() has its own fallback for that.
    if (table.empty()) return {};
    return table[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(table.size())))];
}
}  // namespace

std::string GameConfig::getRandDefaultUserName() {
    if (isChineseLanguage()) return pick(defaultChineseUserName());
    if (isArabicLanguage()) return pick(defaultArabicUserName());
    return pick(defaultEnglishUserName());
}

std::string GameConfig::getRandEnemyName() { return pick(EnemyNameList()); }

const std::vector<std::string>& GameConfig::EnemyNameList() { return config::names::enemyNames(); }
const std::vector<std::string>& GameConfig::defaultEnglishUserName() {
    return config::names::englishUserNames();
}
const std::vector<std::string>& GameConfig::defaultArabicUserName() {
    return config::names::arabicUserNames();
}
const std::vector<std::string>& GameConfig::defaultChineseUserName() {
    return config::names::chineseUserNames();
}
