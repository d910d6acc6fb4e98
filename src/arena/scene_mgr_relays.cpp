// The online world's news about avatars, handed on to the snakes they stand for.
#include "arena/scene_mgr.hpp"

#include "netclient/entity.hpp"

engine::GameObject* SceneMgr::onCreatePvpPlayer(const Net::Entity&) { return nullptr; }
void SceneMgr::setOtherPlayerTargetPosition(const Net::Entity&, engine::GameObject*, glm::vec2) {}
void SceneMgr::setBodyLen(engine::GameObject*, int) {}
void SceneMgr::setKill(engine::GameObject*, int) {}
void SceneMgr::setHeadName(engine::GameObject*, const std::string&) {}
void SceneMgr::playerDie(engine::GameObject*) {}
void SceneMgr::serverSendKillSoundInfo(int, int, const std::string&, const std::string&) {}
