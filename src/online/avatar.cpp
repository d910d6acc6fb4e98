/*
 * Carries the game's requests to the server and the server's calls back to the game. In-events
 * reach the player's avatar, whose handlers pass most of them through toCell or toBase, where they
 * are dropped if there is no valid connection. In the other direction, server calls become
 * out-events whose first argument is usually the avatar itself. Skills are the exception: they
 * live in one box shared by every avatar, filled by onAddSkill and consulted by useTargetSkill.
 * Registration happens in __init__ and is undone in onDestroy.
 */
#include "online/avatar.hpp"

#include "engine/core/log.hpp"
#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "netclient/network_interface.hpp"
#include "online/vocabulary.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Net {

namespace {
// Skills that reach across the room rather than a few steps.
constexpr std::array<std::int32_t, 6> kLongReachSkills = {1000101, 2000101, 3000101,
                                                          4000101, 5000101, 6000101};
// The game goes on firing its per-step requests while the connection is down; they are dropped
// here rather than each logged as a failed send.
bool connected() {
    // A missing app or a missing link counts as disconnected, just like a link that is not valid.
    NetApp* app = NetApp::app;
    NetworkInterface* link = app ? app->networkInterface() : nullptr;
    return link && link->valid();
}

}  // namespace

// Requests and server-called methods share this one table, built on the first call on top of the
// GameObject entries. A new request needs an entry here as well as one in kRequests, because
// __init__ hands over its handler by name and not by pointer.
const Methods<Avatar>& Avatar::netMethods() {
    using A = Avatar;
    static const Methods<Avatar> methods{GameObject::netMethods(),
                                         {
                                             {"updatePlayer", &A::updatePlayer},
                                             {"updatePlayerExtInfo", &A::updatePlayerExtInfo},
                                             {"updatePlayerLen", &A::updatePlayerLen},
                                             {"addPlayerKill", &A::addPlayerKill},
                                             {"sendUserRecord", &A::sendUserRecord},
                                             {"sendUserRecordToBase", &A::sendUserRecordToBase},
                                             {"updateUserName", &A::updateUserName},
                                             {"reqRankList", &A::reqRankList},
                                             {"reqEnemyName", &A::reqEnemyName},
                                             {"wantEnterPvpFreeRoom", &A::wantEnterPvpFreeRoom},
                                             {"playerGameOver", &A::playerGameOver},
                                             {"reqChatHistory", &A::reqChatHistory},
                                             {"sendChatMsg", &A::sendChatMsg},
                                             {"relive", &A::relive},
                                             {"jump", &A::jump},
                                             {"publicAvatarRPC", &A::publicAvatarRPC},
                                             {"useTargetSkill", &A::useTargetSkill},
                                             {"onUpdateUserName", &A::onUpdateUserName},
                                             {"onReqChatHistory", &A::onReqChatHistory},
                                             {"onSendChatMsg", &A::onSendChatMsg},
                                             {"onReqRankList", &A::onReqRankList},
                                             {"onReqEnemyName", &A::onReqEnemyName},
                                             {"killSoundInfo", &A::killSoundInfo},
                                             {"onPublicAvatarRPC", &A::onPublicAvatarRPC},
                                             {"onJump", &A::onJump},
                                             {"onAddSkill", &A::onAddSkill},
                                             {"onRemoveSkill", &A::onRemoveSkill},
                                         }};
    return methods;
}

SkillBox& Avatar::skillbox() {
    // Checked on every call, so the box is made again if the class state has been emptied in
    // between.
    if (!skillbox_.get()) skillbox_ = std::make_shared<SkillBox>();
    return *skillbox_.get();
}

void Avatar::__init__() {
    // Every avatar gets a combat object, and the shared box is made sure of, before the player
    // check; the other players' avatars stop there and never listen.
    combat = std::make_unique<Combat>(*this);
    skillbox();
    if (!isPlayer()) return;
    // Remembered so that onDestroy deregisters exactly when this avatar registered, without asking
    // isPlayer() again.
    listening_ = true;
    // Every request the game may make of its avatar, under the handler of the same name.
    static constexpr std::array<const char*, 17> kRequests = {
        vocab::in::relive,          vocab::in::useTargetSkill,       vocab::in::jump,
        vocab::in::updatePlayer,    vocab::in::updateUserName,       vocab::in::sendUserRecord,
        vocab::in::reqRankList,     vocab::in::sendUserRecordToBase, vocab::in::reqEnemyName,
        vocab::in::publicAvatarRPC, vocab::in::wantEnterPvpFreeRoom, vocab::in::playerGameOver,
        vocab::in::updatePlayerLen, vocab::in::updatePlayerExtInfo,  vocab::in::addPlayerKill,
        vocab::in::reqChatHistory,  vocab::in::sendChatMsg};
    // The same string names the event and the handler, so the two must be spelled alike. The array
    // size has to match its entries: an unfilled slot would be a null pointer, from which no
    // std::string can be made.
    for (const char* name : kRequests) Event::registerIn(name, this, std::string(name));
}

void Avatar::onDestroy() {
    if (listening_) Event::deregisterIn(this);
    // Cleared so that a second call does not deregister again.
    listening_ = false;
}

void Avatar::onEnterWorld() {
    // The base class handles the entry first, for every avatar; the event that follows is for the
    // player's own only and carries a uuid of 0 when there is no app.
    GameObject::onEnterWorld();
    if (!isPlayer()) return;
    NetApp* app = NetApp::app;
    const std::uint64_t uuid = app ? app->entity_uuid : 0;
    Event::fireOut(vocab::out::onAvatarEnterWorld, {uuid, id, shared_from_this()});
}

// Unlike the requests below it, this one goes through neither toCell nor toBase: it sets the
// entity's own position and direction. Yaw is stored in the z component, and x and y of the
// direction keep their values.
void Avatar::updatePlayer(float x, float y, float z, float yaw) {
    setPosition({x, y, z});
    glm::vec3 d = direction();
    d.z = yaw;
    setDirection(d);
}

// A call made while disconnected is neither queued nor reported to the caller, so nothing may rely
// on it having been sent.
void Avatar::toCell(const std::string& method, const std::vector<Value>& args) {
    if (connected()) cellCall(method, args);
}

void Avatar::toBase(const std::string& method, const std::vector<Value>& args) {
    if (connected()) baseCall(method, args);
}

void Avatar::updatePlayerExtInfo(double directionX, double directionY, double speed, double sendTime) {
    // All four go out as doubles, since a Value keeps the exact type it is built from; changing a
    // parameter to float would change the kind sent.
    toCell(vocab::in::updatePlayerExtInfo, {directionX, directionY, speed, sendTime});
}

void Avatar::updatePlayerLen(std::int32_t iBodyLen) { toCell(vocab::in::updatePlayerLen, {iBodyLen}); }

void Avatar::addPlayerKill(std::int32_t winEntityId, std::int32_t iAddCnt, const std::string& winName,
                           const std::string& loseName) {
    toCell(vocab::in::addPlayerKill, {winEntityId, iAddCnt, winName, loseName});
}

void Avatar::sendUserRecord(const std::string& key, std::int32_t value) {
    toCell(vocab::in::sendUserRecord, {key, value});
}

// The base counterpart of sendUserRecord: the same key and value, plus a name, sent to the base
// part and not to the cell.
void Avatar::sendUserRecordToBase(const std::string& key, std::int32_t value, const std::string& cName) {
    toBase(vocab::in::sendUserRecordToBase, {key, value, cName});
}

void Avatar::updateUserName(const std::string& newName) { toCell(vocab::in::updateUserName, {newName}); }
void Avatar::reqRankList(const std::string& cRankType) { toBase(vocab::in::reqRankList, {cRankType}); }
void Avatar::reqEnemyName() { toBase(vocab::in::reqEnemyName, {}); }
void Avatar::wantEnterPvpFreeRoom() { toBase(vocab::in::wantEnterPvpFreeRoom, {}); }
void Avatar::playerGameOver() { toBase(vocab::in::playerGameOver, {}); }
void Avatar::reqChatHistory() { toBase(vocab::in::reqChatHistory, {}); }
void Avatar::sendChatMsg(const std::string& cMsg) { toBase(vocab::in::sendChatMsg, {cMsg}); }
void Avatar::relive(std::uint8_t type) { toCell(vocab::in::relive, {type}); }
void Avatar::jump() { toCell(vocab::in::jump, {}); }

// The caller picks both the method and the side: csRpcName becomes the name of the server method
// and csData its single text argument. With callType equal to vocab::rpc::base, a name "foo" and
// data "x" make the base call foo("x"). An empty argument ends the request silently, while an
// unknown callType is logged.
void Avatar::publicAvatarRPC(const std::string& csRpcName, const std::string& csData,
                             const std::string& callType) {
    if (csRpcName.empty() || csData.empty() || callType.empty()) return;
    if (callType == vocab::rpc::cell)
        toCell(csRpcName, {csData});
    else if (callType == vocab::rpc::base)
        toBase(csRpcName, {csData});
    else
        engine::Log::error("error publicAvatarRPC callName: " + csRpcName);
}

// False covers two cases: a skill that is not in the box, which returns without a log line, and a
// cast that validCast turns down, which is logged. The skill is used only after validCast has
// accepted this avatar and the target.
bool Avatar::useTargetSkill(std::int32_t skillID, std::int32_t targetID) {
    const Skill* skill = skillbox().get(skillID);
    if (!skill) return false;
    const SCEntityObject target(targetID);
    if (skill->validCast(*this, target)) {
        skill->use(*this, target);
        return true;
    }
    Dbg::DEBUG_MSG(
        fmt::format("{}::useTargetSkill: skillID={}, targetID={}. is failed!", className, skillID, targetID));
    return false;
}

void Avatar::onUpdateUserName(const std::string& newName) {
    // The avatar travels as a weak reference, so the event does not keep it alive and a listener
    // must be ready to find it gone.
    Event::fireOut(vocab::out::onUpdateUserName, {shared_from_this(), newName});
}

void Avatar::onReqChatHistory(const Value::List& infos) {
    Event::fireOut(vocab::out::onReqChatHistory, {shared_from_this(), infos});
}

void Avatar::onSendChatMsg(const std::string& infos) {
    // One message fires two events with the same arguments, the chat entry first and the main
    // notice second.
    Event::fireOut(vocab::out::onAddAChatMsg, {shared_from_this(), infos});
    Event::fireOut(vocab::out::onMainReceiveChatMsg, {shared_from_this(), infos});
}

// Copies just the name and value of each entry into new rows, so other fields do not reach the
// listener. Both must be texts: a score sent as a number throws std::bad_variant_access and a
// missing field std::out_of_range. Any throw comes before the event, so the game sees either the
// whole list or nothing.
void Avatar::onReqRankList(const std::string& cRankType, const Value::Table& infos) {
    auto values = infos.find("values");
    if (values == infos.end() || !values->second.is<Value::List>())
        throw std::runtime_error("Avatar::onReqRankList: no list of values");
    Value::List rows;
    for (const Value& v : values->second.as<Value::List>()) {
        const auto& entry = v.as<Value::Table>();
        Value::Table row;
        row["name"] = entry.at("name").as<std::string>();
        row["value"] = entry.at("value").as<std::string>();
        rows.emplace_back(std::move(row));
    }
    Event::fireOut(vocab::out::onReqRankList, {shared_from_this(), cRankType, std::move(rows)});
}

void Avatar::onReqEnemyName(const Value::List& infos) {
    Event::fireOut(vocab::out::onReqEnemyName, {shared_from_this(), infos});
}

void Avatar::killSoundInfo(std::int32_t oAllKill, std::int32_t oContinueKill, const std::string& oWinName,
                           const std::string& oLoseName) {
    Event::fireOut(vocab::out::killSoundInfo,
                   {shared_from_this(), oAllKill, oContinueKill, oWinName, oLoseName});
}

void Avatar::onPublicAvatarRPC(const std::string& scCallName, const std::string& scData) {
    // Other players' avatars ignore the call. Empty data is passed on here, although
    // publicAvatarRPC refuses to send it.
    if (!isPlayer() || scCallName.empty()) return;
    Event::fireOut(vocab::out::onPublicAvatarRPC, {shared_from_this(), scCallName, scData});
}

void Avatar::onJump() {
    Dbg::DEBUG_MSG(fmt::format("{}::onJump: {}", className, id));
    Event::fireOut(vocab::out::otherAvatarOnJump, {shared_from_this()});
}

void Avatar::onAddSkill(std::int32_t skillID) {
    Dbg::DEBUG_MSG(fmt::format("{}::onAddSkill({})", className, skillID));
    // The event goes out before the skill enters the box and carries only the avatar, not the
    // skill id.
    Event::fireOut(vocab::out::onAddSkill, {shared_from_this()});
    Skill skill;
    skill.id = skillID;
    // The name is just the id followed by a space, such as "1000101 ".
    skill.name = fmt::format("{} ", skillID);
    // Skill 1000101 is listed and gets the long reach, while 1000102 is not and keeps the default
    // distance of Skill.
    if (std::find(kLongReachSkills.begin(), kLongReachSkills.end(), skillID) != kLongReachSkills.end())
        skill.canUseDistMax = Skill::kLongReach;
    skillbox().add(std::move(skill));
}

void Avatar::onRemoveSkill(std::int32_t skillID) {
    Dbg::DEBUG_MSG(fmt::format("{}::onRemoveSkill({})", className, skillID));
    Event::fireOut(vocab::out::onRemoveSkill, {shared_from_this()});
    // As with adding, the event has already been fired by now. The box is shared, so the skill
    // goes for every avatar and not for this one alone.
    skillbox().remove(skillID);
}

}  // namespace Net
