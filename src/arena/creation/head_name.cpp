/*
 * Chooses the text of a snake's label and keeps the match's ranking in step with it. Offline, the
 * tag of the sibling "head" object decides between the saved player name and a bot name; online,
 * the caller supplies the name. Either way cName is set first and show() then copies it to the
 * text mesh. Offline names also go into the match's list of used names, which later bot picks are
 * checked against.
 */
#include "arena/creation/head_name.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/text_mesh.hpp"

#include <algorithm>
#include <cctype>

namespace {

// The server's bot names are used once it has sent more than this many.
constexpr std::size_t kFewServerNames = 15;

// An empty string counts as blank, since all_of holds for no characters. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of non-ASCII names can
// be.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void HeadName::start() { SceneMgr::GetInstance().initHeadName(gameObject()); }

void HeadName::show() {
    if (auto* label = getComponent<engine::TextMesh>()) label->text = cName;
    // The ranking table may already list this snake under its old name; it would otherwise keep
    // that until some length changes.
    if (FightManager* fm = FightManager::_instance->get()) fm->showRankInfo();
}

// The head must carry its tag before this runs. With neither tag, cName keeps its former value,
// and that value is still recorded as used.
void HeadName::createPveName() {
    engine::GameObject* root = gameObject().parent();
    engine::GameObject* headObject = root ? root->find("head") : nullptr;
    if (headObject && headObject->compareTag(tags::player))
        cName = GameSaveData::cPlayerName.get();
    else if (headObject && headObject->compareTag(tags::enemy))
        cName = getEnemyName();
    show();
    FightManager::arrUsedEnemyName->push_back(cName);
}

void HeadName::setPvpName(const std::string& pvpName) {
    cName = pvpName;
    show();
}

// With 15 server names the built-in list is used, with 16 the server's. One name is drawn, and if
// it is taken, blank or "default" a generated one replaces it; there is no second draw, so this
// cannot loop when most names are used.
std::string HeadName::getEnemyName() const {
    const std::vector<std::string>& server = GameSaveData::arrEnemyNameData.get();
    const std::vector<std::string>& table =
        server.size() > kFewServerNames ? server : GameConfig::EnemyNameList();
    if (table.empty()) return GameConfig::getRandEnemyName();
    const std::string& pick =
        table[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(table.size())))];
    const auto& used = FightManager::arrUsedEnemyName.get();
    if (std::find(used.begin(), used.end(), pick) != used.end() || pick == "default" || blank(pick))
        return GameConfig::getRandEnemyName();
    return pick;
}
