// The online world's news about avatars, handed on to the snakes they stand for.
#include "arena/scene_mgr.hpp"

#include "arena/creation/create_head_mgr.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "netclient/entity.hpp"

#include <algorithm>
#include <set>

namespace {

template <class T>
T* onHead(engine::GameObject* headAll) {
    engine::GameObject* head = headAll ? headAll->find("head") : nullptr;
    return head ? head->getComponent<T>() : nullptr;
}

float floatProperty(const Net::Entity& avatar, std::string_view name) {
    const auto v = avatar.getDefinedProperty(name);
    if (!v) return 0;
    if (const float* f = v->find<float>()) return *f;
    if (const double* d = v->find<double>()) return static_cast<float>(*d);
    return 0;
}

std::string textProperty(const Net::Entity& avatar, std::string_view name) {
    const auto v = avatar.getDefinedProperty(name);
    if (!v) return {};
    if (const std::string* s = v->find<std::string>()) return *s;
    return v->toString();
}

int intProperty(const Net::Entity& avatar, std::string_view name) {
    const auto v = avatar.getDefinedProperty(name);
    if (!v) return 0;
    if (const std::int32_t* i = v->find<std::int32_t>()) return *i;
    if (const std::int64_t* l = v->find<std::int64_t>()) return static_cast<int>(*l);
    if (const std::uint32_t* u = v->find<std::uint32_t>()) return static_cast<int>(*u);
    return 0;
}

// The avatars whose length from the server stands cut. Each is warned about once, and again only
// after a length within bounds has come for it, so that no server fills the log, however many
// avatars it sends or however their lengths climb.
engine::ClassState<std::set<int>> cutAvatars{};

// A length from the server decides how many segments are made in one step, so one beyond what the
// rules can reach is cut to that, and one below nothing is nothing.
int serverLength(int len, int avatarId) {
    const int bounded = std::clamp(len, 0, GameConfig::maxBodyLen);
    if (bounded == len) {
        cutAvatars->erase(avatarId);
    } else if (cutAvatars->insert(avatarId).second) {
        engine::Log::warnf("a snake length of {} from the server is cut to {} (avatar {})", len, bounded,
                           avatarId);
    }
    return bounded;
}

// The avatar a snake of the online room stands for.
int avatarOf(engine::GameObject* headAll) {
    const head* own = onHead<head>(headAll);
    return own ? own->entityId : 0;
}

// A new avatar's server length is 0 until its snake first reports one; it starts as long as an
// offline player's snake, so that nobody enters the room as a bare head.
int startLength(const Net::Entity& avatar) {
    return std::max(serverLength(intProperty(avatar, "bodyLen"), avatar.id),
                    GameConfig::playerPveInitBodyLen);
}

}  // namespace

engine::GameObject* SceneMgr::onCreatePvpPlayer(const Net::Entity& avatar) {
    CreateHeadMgr* mgr = creator();
    if (!mgr) return nullptr;
    switch (FightManager::mode) {
        case GameConfig::classicMode:
        case GameConfig::limitMode: mgr->pveCreateHead(false); return nullptr;
        case GameConfig::pveRoyaleMode: mgr->pveCreateHead(true); return nullptr;
        case GameConfig::pvpFreeMode: {
            const glm::vec3 at = avatar.position();
            return mgr->pvpCreateHead(avatar.id, textProperty(avatar, "useSkin"),
                                      textProperty(avatar, "name"), avatar.isPlayer(), startLength(avatar),
                                      at.x, at.y);
        }
        default: return nullptr;
    }
}

void SceneMgr::setOtherPlayerTargetPosition(const Net::Entity& avatar, engine::GameObject* headAllObj,
                                            glm::vec2 vTarPosition) {
    if (avatar.isPlayer()) return;
    InputMgr* input = onHead<InputMgr>(headAllObj);
    if (!input) return;
    input->setOtherPlayerTargetPosition(vTarPosition, floatProperty(avatar, "directionX"),
                                        floatProperty(avatar, "directionY"), floatProperty(avatar, "speed"),
                                        floatProperty(avatar, "sendTime"));
}

void SceneMgr::setBodyLen(engine::GameObject* headAllObj, int iBodyLen) {
    if (EventMgr* rules = onHead<EventMgr>(headAllObj))
        rules->setPlayerLen(serverLength(iBodyLen, avatarOf(headAllObj)));
}

void SceneMgr::setKill(engine::GameObject* headAllObj, int kill) {
    if (!headAllObj) return;
    FightManager::kill = kill;
    engine::Log::infof("当前玩家击杀次数: {}", kill);
}

void SceneMgr::setHeadName(engine::GameObject* headAllObj, const std::string& cName) {
    if (EventMgr* rules = onHead<EventMgr>(headAllObj)) rules->setPlayerName(cName);
}

void SceneMgr::playerDie(engine::GameObject* headAllObj) {
    // The avatar has left; one that comes back starts with no warning on record.
    if (const head* own = onHead<head>(headAllObj)) cutAvatars->erase(own->entityId);
    if (EventMgr* rules = onHead<EventMgr>(headAllObj)) rules->playerPvpDie();
}

void SceneMgr::serverSendKillSoundInfo(int iAllKill, int iContinueKill, const std::string& cWinName,
                                       const std::string& cLoseName) {
    FightManager* match = FightManager::_instance->get();
    if (!match) return;
    // The server's reports count as the player's own, so the announcer does not hold them back.
    if (!match->showKillMsg(iAllKill, iContinueKill, cWinName, cLoseName, true))
        match->showSimpleTextMsgTwoName(cWinName, LocalizedTerms::Kill(), cLoseName);
}
