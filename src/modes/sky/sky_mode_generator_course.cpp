// The course list of a game: the fixed or drawn ids of a level, or the endless lead-in chosen by the
// player's skill and then ten random ids at a time; and the rows laid from it ahead of the head.
#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "modes/sky/sky_mode_game_config.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace {

constexpr int kMinRandLen = 5, kShortRandLen = 4, kMaxRandLen = 40;
constexpr int kEasyLevels = 4;
constexpr int kEndlessTopUp = 10;
constexpr int kEndlessBatch = 10;

float playerSkill() {
    const NewbeeControl* n = NewbeeControl::_instance->get();
    return n ? n->getPlayerSkillLevel(GameConfig::pveSkyMode) : NewbeeControl::minSkillLevel;
}

}  // namespace

void SkyModeGenerator::checkCreateObj() {
    if (SkyModeGameManager::gameMode == SkyModeGameManager::SkyMode::LEVEL)
        checkAddLevelItem();
    else
        checkAddEndlessItem();
    const engine::GameObject* head = snakeHead.get();
    if (!head) return;
    const float headZ = head->transform().position().z;
    // Whole segments are laid while the next row is within 30 of the head. With 12-row segments
    // and the head at z 0, three go down, rows 0 to 35, as row 36 is too far.
    while (iLastPrefabIndex + 1 < static_cast<int>(arrConfig.size()) &&
           headZ + static_cast<float>(iCreateDis) >= static_cast<float>(iLastInitLine + 1)) {
        // Moved on before the lookup, so an unknown id is passed over; otherwise the continue
        // below would repeat it for ever.
        iLastPrefabIndex += 1;
        const int id = arrConfig[static_cast<std::size_t>(iLastPrefabIndex)];
        const SkyModePrefabConfig::Segment* rows = SkyModePrefabConfig::find(id);
        if (!rows) {
            engine::Log::errorf("障碍配置参数错误: {} 数据: [{}]", iLastPrefabIndex,
                                fmt::join(arrConfig, ", "));
            continue;
        }
        placeSegment(*rows);
    }
}

void SkyModeGenerator::checkAddLevelItem() {
    const int level = SkyModeGameManager::iModeLevel;
    const auto fixed = dictGuanQiaConfig.find(level);
    if (fixed != dictGuanQiaConfig.end()) {
        // Copied once; the early return keeps the drawing below away from a fixed list.
        if (arrConfig.empty()) arrConfig = fixed->second;
        return;
    }
    // A drawn list takes two calls. For a length of 10 the first puts down the short ground and 9
    // random ids, the second finds 10 and appends the end segment; with 11 entries neither branch
    // applies any more.
    const int n = getLevelRandLen(level);
    if (arrConfig.empty()) arrConfig.push_back(SkyModePrefabConfig::iShortGroundIndex);
    const int c = static_cast<int>(arrConfig.size());
    if (n > c) {
        for (int i = 0; i < n - c; ++i) arrConfig.push_back(getLevelRandomItem(level));
    } else if (c == n) {
        arrConfig.push_back(SkyModePrefabConfig::iLevelEndIndex);
    }
}

int SkyModeGenerator::getLevelRandLen(int level) {
    const float speed = SkyModeSnakeMove::getLevelSpeed(level);
    const float ratio = speed / static_cast<float>(SkyModeGameConfig::iSpeed);
    // At speed 6, level 10 gives (15 + 15) / 3 = 10 segments, and level 3 gives 6.5, cut to 6.
    const double v = (15 + 1.5 * level) * static_cast<double>(ratio) / 3;
    const int n = static_cast<int>(v);
    if (n < kMinRandLen) return kShortRandLen;
    if (n >= kMaxRandLen) return kMaxRandLen;
    return n;
}

int SkyModeGenerator::getLevelRandomItem(int level) {
    if (level <= kEasyLevels) {
        std::vector<int> ids = arrSimpleConfig;
        ids.insert(ids.end(), arrEasyFloorConfig.begin(), arrEasyFloorConfig.end());
        return ids[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ids.size())))];
    }
    return arrAllConfig[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(arrAllConfig.size())))];
}

void SkyModeGenerator::checkAddEndlessItem() {
    if (arrConfig.empty()) beginInitEndlessItem();
    // Fewer than 10 entries not yet laid bring another 10: with iLastPrefabIndex at 11, a list of
    // 21 has 9 left and grows to 31.
    if (static_cast<int>(arrConfig.size()) <= iLastPrefabIndex + kEndlessTopUp)
        for (int i = 0; i < kEndlessBatch; ++i)
            arrConfig.push_back(arrAllConfig[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(arrAllConfig.size())))]);
}

void SkyModeGenerator::beginInitEndlessItem() {
    const float x = playerSkill();
    // One less than the seven easy ids, so each full draw leaves one out at random.
    const int draw = static_cast<int>(arrEasyFloorConfig.size()) - 1;
    arrConfig = {1};
    // The lowest skill gets the longest lead-in, 1 + 3 + 6 + 6 = 16 entries; the bands above it
    // get 8, 7 and 3.
    if (x <= 0.1f) {
        arrConfig.insert(arrConfig.end(), {14, 13, 26});
        addEasyConfig(draw);
        addEasyConfig(draw);
    } else if (x <= 0.25f) {
        arrConfig.push_back(2);
        addEasyConfig(draw);
    } else if (static_cast<double>(x) <= 0.55) {
        addEasyConfig(draw);
    } else {
        addEasyConfig(2);
    }
    iLastInitLine = -1;
    iLastPrefabIndex = -1;
}

void SkyModeGenerator::addEasyConfig(int count) {
    // Drawing from a copy and erasing each pick keeps one call free of repeats, though two calls
    // may share ids.
    std::vector<int> left = arrEasyFloorConfig;
    for (int i = 0; i < count && !left.empty(); ++i) {
        const int k = engine::Random::range(0, static_cast<int>(left.size()));
        arrConfig.push_back(left[static_cast<std::size_t>(k)]);
        left.erase(left.begin() + k);
    }
}

int SkyModeGenerator::getCurLevelMaxZ() const {
    int rows = 0;
    // The last entry is left out, so in a finished level list the sum is the z where the end
    // segment begins. Comparing i + 1 keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < arrConfig.size(); ++i)
        rows += SkyModePrefabConfig::rowCount(arrConfig[i]);
    return rows;
}
