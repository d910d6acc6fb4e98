#include "arena/snake/event_mgr.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void EventMgr::headCollideFood(engine::Collider& /*food*/) {}
void EventMgr::headCollideRock(engine::Collider& /*rock*/) {}
void EventMgr::headCollideBody(engine::Collider& /*segment*/) {}
void EventMgr::headCollideHead(engine::Collider& /*otherHead*/) {}
void EventMgr::headCollideItem(engine::Collider& /*item*/) {}
void EventMgr::headCollideUsedItem(engine::Collider& /*usedItem*/) {}
void EventMgr::bombExplode(engine::GameObject* /*oFromHeadAll*/, engine::GameObject* /*usedItem*/) {}
void EventMgr::subBodyLenToZero() {}
void EventMgr::onlyMyself() {}
void EventMgr::pveCalKillSoundByBody(body& /*segment*/) {}
void EventMgr::pveCalKillSoundByHead(engine::GameObject& /*otherHead*/) {}
void EventMgr::checkPvpCalKillSoundByBody(body& /*segment*/) {}
void EventMgr::checkPvpCalKillSoundByHead(engine::GameObject& /*colHead*/) {}
void EventMgr::playerGameOver() {}
void EventMgr::playerPvpDie() {}
void EventMgr::setPlayerLen(int /*iBodyLen*/) {}
void EventMgr::setPlayerName(const std::string& /*headName*/) {}
std::string EventMgr::ownName() const { return {}; }
::head* EventMgr::headScript() const { return nullptr; }
engine::GameObject& EventMgr::root() const { return gameObject(); }
void EventMgr::creditKill(engine::GameObject& /*killerHead*/) {}
void EventMgr::reportPvpKill(engine::GameObject& /*killerHead*/) {}
void EventMgr::deadly(bool /*bForceOver*/) {}
