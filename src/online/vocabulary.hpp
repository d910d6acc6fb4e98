// The words the game and the game server share: every event name the game fires or hears, the
// server methods the entity scripts call, the public call names and the record keys. Code that
// talks to the server spells a name through here, so that one list is the whole contract.
#pragma once

#include "engine/core/class_state.hpp"

#include <array>
#include <string_view>

namespace vocab {

// Requests the game fires, run on the network side.
namespace in {
inline constexpr const char* login = "login";
inline constexpr const char* createAccount = "createAccount";
inline constexpr const char* reqCreateAvatar = "reqCreateAvatar";
inline constexpr const char* reqRemoveAvatar = "reqRemoveAvatar";
inline constexpr const char* selectAvatarGame = "selectAvatarGame";
inline constexpr const char* updatePlayer = "updatePlayer";
inline constexpr const char* updatePlayerExtInfo = "updatePlayerExtInfo";
inline constexpr const char* updatePlayerLen = "updatePlayerLen";
inline constexpr const char* addPlayerKill = "addPlayerKill";
inline constexpr const char* playerGameOver = "playerGameOver";
inline constexpr const char* wantEnterPvpFreeRoom = "wantEnterPvpFreeRoom";
inline constexpr const char* sendUserRecord = "sendUserRecord";
inline constexpr const char* sendUserRecordToBase = "sendUserRecordToBase";
inline constexpr const char* reqEnemyName = "reqEnemyName";
inline constexpr const char* updateUserName = "updateUserName";
inline constexpr const char* reqRankList = "reqRankList";
inline constexpr const char* reqChatHistory = "reqChatHistory";
inline constexpr const char* sendChatMsg = "sendChatMsg";
inline constexpr const char* publicAvatarRPC = "publicAvatarRPC";
inline constexpr const char* relive = "relive";
inline constexpr const char* jump = "jump";
inline constexpr const char* useTargetSkill = "useTargetSkill";
}  // namespace in

// What the network client reports, heard on the main thread.
namespace out {
inline constexpr const char* onConnectStatus = "onConnectStatus";
inline constexpr const char* onDisableConnect = "onDisableConnect";
inline constexpr const char* onKicked = "onKicked";
inline constexpr const char* onLoginFailed = "onLoginFailed";
inline constexpr const char* onLoginBaseappFailed = "onLoginBaseappFailed";
inline constexpr const char* onVersionNotMatch = "onVersionNotMatch";
inline constexpr const char* onScriptVersionNotMatch = "onScriptVersionNotMatch";
inline constexpr const char* onLoginBaseapp = "onLoginBaseapp";
inline constexpr const char* Loginapp_importClientMessages = "Loginapp_importClientMessages";
inline constexpr const char* Baseapp_importClientMessages = "Baseapp_importClientMessages";
inline constexpr const char* Baseapp_importClientEntityDef = "Baseapp_importClientEntityDef";
inline constexpr const char* onCreateAccountResult = "onCreateAccountResult";
inline constexpr const char* onEnterWorld = "onEnterWorld";
inline constexpr const char* onEnterSpace = "onEnterSpace";
inline constexpr const char* onLeaveWorld = "onLeaveWorld";
inline constexpr const char* onLeaveSpace = "onLeaveSpace";
inline constexpr const char* set_position = "set_position";
inline constexpr const char* updatePosition = "updatePosition";
inline constexpr const char* set_direction = "set_direction";
inline constexpr const char* onControlled = "onControlled";
inline constexpr const char* onSetSpaceData = "onSetSpaceData";
inline constexpr const char* onDelSpaceData = "onDelSpaceData";
inline constexpr const char* addSpaceGeometryMapping = "addSpaceGeometryMapping";

// Fired by the game's own entity scripts.
inline constexpr const char* onLoginSuccessfully = "onLoginSuccessfully";
inline constexpr const char* onReqAvatarList = "onReqAvatarList";
inline constexpr const char* onCreateAvatarResult = "onCreateAvatarResult";
inline constexpr const char* onRemoveAvatar = "onRemoveAvatar";
inline constexpr const char* onAvatarEnterWorld = "onAvatarEnterWorld";
inline constexpr const char* onUpdateUserName = "onUpdateUserName";
inline constexpr const char* onReqChatHistory = "onReqChatHistory";
inline constexpr const char* onAddAChatMsg = "onAddAChatMsg";
inline constexpr const char* onMainReceiveChatMsg = "onMainReceiveChatMsg";
inline constexpr const char* onReqRankList = "onReqRankList";
inline constexpr const char* onReqEnemyName = "onReqEnemyName";
inline constexpr const char* killSoundInfo = "killSoundInfo";
inline constexpr const char* onPublicAvatarRPC = "onPublicAvatarRPC";
inline constexpr const char* otherAvatarOnJump = "otherAvatarOnJump";
inline constexpr const char* onAddSkill = "onAddSkill";
inline constexpr const char* onRemoveSkill = "onRemoveSkill";
inline constexpr const char* recvDamage = "recvDamage";
inline constexpr const char* set_common_prop = "set_common_prop";

// Property events: "set_" and the property's name, with the entity and its new value.
inline constexpr const char* set_name = "set_name";
inline constexpr const char* set_bodyLen = "set_bodyLen";
inline constexpr const char* set_iAllKill = "set_iAllKill";
}  // namespace out

// Server methods the entity scripts call.
namespace call {
inline constexpr const char* reqAvatarList = "reqAvatarList";
inline constexpr const char* requestPull = "requestPull";
}  // namespace call

// Small requests and answers that travel as public calls with one text of data.
namespace rpc {
inline constexpr const char* cell = "cell";
inline constexpr const char* base = "base";
// Sent by the game.
inline constexpr const char* addGoldMoney = "addGoldMoney";
inline constexpr const char* setUseSkin = "setUseSkin";
inline constexpr const char* buySkin = "buySkin";
inline constexpr const char* getLuckSkin = "getLuckSkin";
inline constexpr const char* rateInGooglePlay = "rateInGooglePlay";
inline constexpr const char* onFinishRewardedVideo = "onFinishRewardedVideo";
// Sent by the server.
inline constexpr const char* setInterstitialInterval = "setInterstitialInterval";
inline constexpr const char* serverInitAllAdmobTimeConfig = "serverInitAllAdmobTimeConfig";
inline constexpr const char* serverInitNewbeeAdsConfig = "serverInitNewbeeAdsConfig";
inline constexpr const char* serverInitAdmobKey = "serverInitAdmobKey";
inline constexpr const char* serverInitReliveConfig = "serverInitReliveConfig";
inline constexpr const char* onBuySkin = "onBuySkin";
}  // namespace rpc

// Keys of "sendUserRecord" and "sendUserRecordToBase".
namespace record {
inline constexpr const char* enterFight = "enterFight";
inline constexpr const char* classicKill = "classicKill";
inline constexpr const char* classicLength = "classicLength";
inline constexpr const char* limitKill = "limitKill";
inline constexpr const char* limitLength = "limitLength";
inline constexpr const char* pvpFreeKill = "pvpFreeKill";
inline constexpr const char* pvpFreeLength = "pvpFreeLength";
inline constexpr const char* pveRoyaleModeRank = "pveRoyaleModeRank";
inline constexpr const char* pveRoyaleChicken = "pveRoyaleChicken";
inline constexpr const char* pveBlockScore = "pveBlockScore";
inline constexpr const char* pveBlockLevel = "pveBlockLevel";
inline constexpr const char* pveSkyScore = "pveSkyScore";
inline constexpr const char* pveSkyLevel = "pveSkyLevel";
inline constexpr const char* pveColorScore = "pveColorScore";
inline constexpr const char* pveColorLevel = "pveColorLevel";
}  // namespace record

// The player's best records and rank positions the server keeps, by property name. Each reaches
// the game as the event "set_" + name and lands in the profile field of the same name.
struct RecordProperty {
    std::string_view name;
    engine::ClassState<int>* field;
};
const std::array<RecordProperty, 14>& recordProperties();

// Properties the entity base hands on under their own event names, and those it keeps quiet.
inline constexpr std::array<std::string_view, 9> kUnheardProperties = {
    "HP", "MP", "HP_Max", "MP_Max", "level", "state", "moveSpeed", "modelScale", "modelID"};
inline constexpr std::array<std::string_view, 5> kSilentProperties = {"subState", "utype", "uid",
                                                                      "spaceUType", "forbids"};

}  // namespace vocab
