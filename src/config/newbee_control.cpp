/*
 * Keeps past results as text and works the skill out afresh from them at each request. The mode
 * number is the index of a slot; slots are separated by '#' and the results in a slot by '|', so
 * in "700|250#3" mode 0 has two results and mode 1 has one. Adding a result rewrites the whole
 * string and saves the profile.
 */
#include "config/newbee_control.hpp"

#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/text.hpp"

#include <optional>
#include <string>
#include <vector>

namespace {

// The numbers of a slot, oldest first. A damaged entry is no number and is passed over.
std::vector<int> numbersOf(const std::string& slot) {
    std::vector<int> out;
    if (slot.empty()) return out;
    for (const std::string& entry : config::split(slot, '|'))
        if (std::optional<int> n = config::parseInt(entry)) out.push_back(*n);
    return out;
}

// What one result adds to the estimate of its mode.
float shareOf(int mode, int a) {
    switch (mode) {
        case GameConfig::classicMode:
        case GameConfig::limitMode: return a >= 500 ? 0.1f : a >= 200 ? 0.05f : 0;
        // Here a lower number is better, unlike in the other modes: 1 earns 0.1, 2 earns 0.05, 5
        // earns 0.025 and 6 nothing.
        case GameConfig::pveRoyaleMode: return a <= 1 ? 0.1f : a == 2 ? 0.05f : a <= 5 ? 0.025f : 0;
        case GameConfig::pveBlockMode: return a >= 20 ? 0.1f : a >= 10 ? 0.05f : a >= 1 ? 0.025f : 0;
        case GameConfig::pveSkyMode: return a >= 20 ? 0.1f : a >= 5 ? 0.05f : a >= 1 ? 0.025f : 0;
        case GameConfig::pveColorMode: return a >= 15 ? 0.1f : a >= 10 ? 0.05f : a >= 5 ? 0.025f : 0;
        default: return 0;
    }
}

}  // namespace

void NewbeeControl::addPlayerScore(int mode, int score) {
    std::vector<std::string> slots = config::split(GameSaveData::cNewbeeData.get(), '#');
    // No slot is ever added here, so a mode beyond those already in the string is not recorded.
    if (mode < 0 || static_cast<int>(slots.size()) < mode + 1) return;
    std::string& slot = slots[static_cast<std::size_t>(mode)];
    if (slot.empty()) {
        slot = std::to_string(score);
    } else {
        // Only readable numbers count towards the limit; a damaged entry takes up no place.
        if (static_cast<int>(numbersOf(slot).size()) >= kMaxScoresPerMode) return;
        slot += '|';
        slot += std::to_string(score);
    }
    GameSaveData::cNewbeeData = config::join(slots, '#');
    GameSaveData::Save();
}

float NewbeeControl::getPlayerSkillLevel(int mode) const {
    const std::vector<std::string> slots = config::split(GameSaveData::cNewbeeData.get(), '#');
    if (mode < 0 || static_cast<int>(slots.size()) < mode + 1) return minSkillLevel;
    const std::string& slot = slots[static_cast<std::size_t>(mode)];
    if (slot.empty()) return minSkillLevel;
    const std::vector<int> scores = numbersOf(slot);
    // From this many results on, their values no longer matter.
    if (static_cast<int>(scores.size()) >= iAdvPlayerPlayerCnt) return maxSkillLevel;
    // In classic mode, results of 700, 250 and 90 give 0.1 + 0.1 + 0.05 + 0 = 0.25.
    float r = minSkillLevel;
    for (int a : scores) r += shareOf(mode, a);
    if (mode == GameConfig::pveColorMode) {
        const int level = colorModeLevel.get() ? colorModeLevel.get()() : 1;
        // Level 10 adds 10 / 50 = 0.2. An empty slot has already returned the minimum, so the
        // level counts only after a first result.
        r += static_cast<float>(level) / static_cast<float>(iAdvPlayerPlayerCnt);
    }
    return r > maxSkillLevel ? maxSkillLevel : r;
}

void NewbeeControl::recordClick(int mode) {
    switch (mode) {
        case GameConfig::pveRoyaleMode: GameSaveData::bNewPveRoyaleFlag = 1; break;
        case GameConfig::classicMode: GameSaveData::bNewClassicModeFlag = 1; break;
        case GameConfig::pveBlockMode: GameSaveData::bNewPveBlockModeFlag = 1; break;
        case GameConfig::pveSkyMode: GameSaveData::bNewSkyModeFlag = 1; break;
        case GameConfig::pveColorMode: GameSaveData::bNewColorModeFlag = 1; break;
        default: break;
    }
    // Reached for a mode without a flag too, which saves the profile unchanged.
    GameSaveData::Save();
}

void NewbeeControl::checkShowOneShoushi() {
    // recordClick() does not touch the hint, so a new flag shows only at the next call of this.
    if (engine::GameObject* hint = colorModeShoushi.get())
        hint->setActive(GameSaveData::bNewColorModeFlag <= 0);
}

void NewbeeControl::awake() {
    // The first instance keeps its place; a later one does not replace it.
    if (_instance.get()) return;
    _instance = engine::Ref<NewbeeControl>(this);
    gameObject().dontDestroyOnLoad();
}

void NewbeeControl::start() { checkShowOneShoushi(); }
