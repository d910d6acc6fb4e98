// A player's avatar on the server. The player's own is the game's outlet: it listens to the
// game's requests and turns each into a call on its base or cell part, and turns what the server
// calls on it into events for the game. The other players' avatars are what the online world
// shows as snakes; on every avatar the entity base turns property changes into events.
#pragma once

#include "engine/core/class_state.hpp"
#include "online/entity_scripts.hpp"
#include "online/skill_box.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class Avatar : public GameObject {
public:
    using GameObject::GameObject;

    static const Methods<Avatar>& netMethods();
    // Shared by all avatars, made when the first one is.
    static SkillBox& skillbox();

    std::unique_ptr<Combat> combat;

    void __init__() override;
    void onDestroy() override;
    void onEnterWorld() override;

    // The game's requests, on the player's avatar only.
    void updatePlayer(float x, float y, float z, float yaw);
    void updatePlayerExtInfo(double directionX, double directionY, double speed, double sendTime);
    void updatePlayerLen(std::int32_t iBodyLen);
    void addPlayerKill(std::int32_t winEntityId, std::int32_t iAddCnt, const std::string& winName,
                       const std::string& loseName);
    void sendUserRecord(const std::string& key, std::int32_t value);
    void sendUserRecordToBase(const std::string& key, std::int32_t value, const std::string& cName);
    void updateUserName(const std::string& newName);
    void reqRankList(const std::string& cRankType);
    void reqEnemyName();
    void wantEnterPvpFreeRoom();
    void playerGameOver();
    void reqChatHistory();
    void sendChatMsg(const std::string& cMsg);
    void relive(std::uint8_t type);
    void jump();
    void publicAvatarRPC(const std::string& csRpcName, const std::string& csData,
                         const std::string& callType);
    bool useTargetSkill(std::int32_t skillID, std::int32_t targetID);

    // Called by the server.
    void onUpdateUserName(const std::string& newName);
    void onReqChatHistory(const Value::List& infos);
    void onSendChatMsg(const std::string& infos);
    void onReqRankList(const std::string& cRankType, const Value::Table& infos);
    void onReqEnemyName(const Value::List& infos);
    void killSoundInfo(std::int32_t oAllKill, std::int32_t oContinueKill, const std::string& oWinName,
                       const std::string& oLoseName);
    void onPublicAvatarRPC(const std::string& scCallName, const std::string& scData);
    void onJump();
    void onAddSkill(std::int32_t skillID);
    void onRemoveSkill(std::int32_t skillID);

private:
    // A call on the server, when there is a connection to make it on.
    void toCell(const std::string& method, const std::vector<Value>& args);
    void toBase(const std::string& method, const std::vector<Value>& args);

    static inline engine::ClassState<std::shared_ptr<SkillBox>> skillbox_{};
    bool listening_ = false;
};

}  // namespace Net
