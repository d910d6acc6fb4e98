/*
 * Fills the profile labels from the saved records once at start, then waits for the player to
 * confirm a name. A confirmed name is measured first, and only an accepted one is stored, saved,
 * written back to the field and handed to Login. Labels and the input field are fetched through
 * their Refs and skipped when absent.
 */
#include "shell/screens/name.hpp"

#include "arena/scene_mgr.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/user_game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "online/chat_text.hpp"
#include "online/login.hpp"

#include <cstdint>
#include <string_view>

namespace {

// What the name costs in UTF-16: characters beyond the first plane take two units.
std::size_t utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (char c : utf8) {
        const auto b = static_cast<std::uint8_t>(c);
        // Continuation bytes (10xxxxxx) cost nothing, since the lead byte pays for the whole
        // character. A lead of 0xF0 or more begins a four-byte sequence: "a", "é" and one emoji
        // take 1 + 2 + 4 bytes and give 1 + 1 + 2 = 4 units.
        if ((b & 0xC0) == 0x80) continue;
        units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

void show(const engine::Ref<engine::Label>& label, int value) {
    if (engine::Label* l = label.get()) l->setText(std::to_string(value));
}

}  // namespace

void Name::start() {
    // Loaded before the lines below read the saved name and records.
    GameSaveData::Load();
    if (engine::InputField* input = inputTextLabel.get())
        input->setText(online::plainDisplayText(GameSaveData::cPlayerName.get()));
    noticeMsg("");
    show(classicLengthLabel, GameSaveData::maxClassicLength);
    show(classicKillLabel, GameSaveData::maxClassicKill);
    show(limitLengthLabel, GameSaveData::maxLimitLength);
    show(limitKillLabel, GameSaveData::maxLimitKill);
    show(pvpFreeKillLabel, GameSaveData::maxPvpFreeKill);
    show(pvpFreeLengthLabel, GameSaveData::maxPvpFreeLength);
    show(pveRoyaleChickenLabel, GameSaveData::maxPveRoyaleChicken);
    show(pveBlockScore, GameSaveData::maxPveBlockScore);
    show(pveSkyScore, GameSaveData::maxPveSkyScore);
    show(pveColorScore, GameSaveData::maxPveColorScore);
    show(goldMoneyLabel, getGoldMoney());
}

int Name::getGoldMoney() { return userGameData::goldMoney; }

void Name::noticeMsg(const std::string& cMsg) {
    if (engine::Label* line = retMsgLabel.get()) line->setText(cMsg);
}

void Name::confirmName() {
    engine::InputField* input = inputTextLabel.get();
    if (!input) return;
    // Taken as typed: blanks are part of a name.
    const std::string name = input->text();
    const std::size_t units = utf16Units(name);
    // A single blank counts as one unit and passes.
    if (units == 0) {
        noticeMsg(LocalizedTerms::Get("Input is too short, please input again...."));
        return;
    }
    // Exactly 16 units still pass, so eight emoji of two units each just fit.
    if (units > kMaxNameUnits) {
        noticeMsg(LocalizedTerms::Get("Input is too long, please input again...."));
        return;
    }
    // Assigned before Save() so that the new name is the one written.
    GameSaveData::cPlayerName = name;
    GameSaveData::Save();
    input->setText(name);
    Login::update_avatar_name(name);
    engine::Log::info("改名send:Time " + std::to_string(engine::Time::time()));
    noticeMsg(LocalizedTerms::Get("Rename successful"));
}

void Name::jumpBackMain() { SceneMgr::GetInstance().enterSceneMain(); }
