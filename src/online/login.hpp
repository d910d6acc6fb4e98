// Keeps the player logged in to the game server in the background, from the first scene to the
// end of the run, without ever holding up the menus: it starts a log-in a second after it starts,
// begins again when none has finished a minute after the last began, makes one avatar for a new
// account, picks the avatar to play and marks the log-in finished once that avatar is in the
// world. It also takes in what the server keeps for the player (records, coins, skins, its public
// calls and chat lines addressed to the player) and owns the status line.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"
#include "netclient/event_binding.hpp"
#include "netclient/value.hpp"
#include "online/avatar_table.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Label;
}
namespace Net {
class Avatar;
class Entity;
}  // namespace Net

class Login : public engine::Behaviour<Login> {
public:
    static constexpr int stateDefault = 0;
    static constexpr int stateAccount = 1;
    static constexpr int stateAvatar = 2;
    // Seconds: the wait before an attempt's log-in, the re-log-in check's period, and how long an
    // attempt may run before the next one replaces it.
    static constexpr float kLoginDelay = 1.0f;
    static constexpr float kCheckPeriod = 2.0f;
    static constexpr float kAttemptSeconds = 60.0f;
    // Tells this build to the server; 21 characters.
    static constexpr const char* kClientTag = "brackenloop-client-01";

    static inline engine::ClassState<engine::Ref<Login>> _instance{};
    static inline engine::ClassState<bool> isClone{false};
    static inline engine::ClassState<bool> bLoginFinished{false};
    static inline engine::ClassState<std::weak_ptr<Net::Avatar>> playerAatar{};
    static inline engine::ClassState<float> fBeginLoginTime{0.0f};
    // Played without a server: the manager stands by and never starts an attempt.
    static inline engine::ClassState<bool> bNoServer{false};

    int loginState = stateDefault;
    std::string stringAccount;
    std::string stringPasswd;
    Net::AvatarTable ui_avatarList;
    std::uint64_t selAvatarDBID = 0;
    bool createAvatar = false;
    engine::Ref<engine::Label> nameLabel;

    static const Net::Methods<Login>& netMethods();

    // The status line.
    static void info(const std::string& text);
    static void err(const std::string& text);

    void login();
    void createAccount();
    // Renames the player on the server; nothing before the first finished log-in.
    static void update_avatar_name(const std::string& name);
    std::uint64_t check_get_enterdbid();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The network client's news.
    void onKicked(std::uint16_t failedcode);
    void onDisableConnect();
    void onConnectStatus(bool success);
    void onCreateAccountResult(std::uint16_t retcode, const Net::Value::Bytes& datas);
    void onLoginFailed(std::uint16_t failedcode);
    void onVersionNotMatch(const std::string& clientVersion, const std::string& serverVersion);
    void onScriptVersionNotMatch(const std::string& clientVersion, const std::string& serverVersion);
    void onLoginBaseappFailed(std::uint16_t failedcode);
    void onLoginBaseapp();
    void Loginapp_importClientMessages();
    void Baseapp_importClientMessages();
    void Baseapp_importClientEntityDef();

    // The entity scripts' news.
    void onLoginSuccessfully(std::uint64_t rndUUID, std::int32_t eid, Net::Entity* account);
    void onReqAvatarList(const Net::Value& avatars);
    void onCreateAvatarResult(std::uint8_t retcode, const Net::Value::Table& info, const Net::Value& avatars);
    void onRemoveAvatar(std::uint64_t dbid, const Net::Value& avatars);
    void onAvatarEnterWorld(std::uint64_t rndUUID, std::int32_t eid,
                            const std::shared_ptr<Net::Avatar>& avatar);
    void onUpdateUserName(Net::Entity* entity, const std::string& name);
    // The fourteen records and rank positions, each into the profile field of its name.
    void onRecord(std::string_view propertyName, Net::Entity* entity, const Net::Value& value);
    void set_common_prop(Net::Entity* entity, const std::string& name, const Net::Value& newValue,
                         const Net::Value& oldValue);
    void onPublicAvatarRPC(Net::Entity* entity, const std::string& callName, const std::string& data);
    void onMainReceiveChatMsg(Net::Entity* entity, const std::string& line);

private:
    void beginAttempt();
    void checkReloginRepeat();
    engine::Routine loginAfterDelay();
    void keepAvatarList(const Net::Value& avatars);
    // A progress notice, shown only when the configuration asks for them.
    static void progress(const std::string& text);
};

// Switches the scene's log-in object on once per run, so a later copy of it stays off.
class CheckCreateLogin : public engine::Behaviour<CheckCreateLogin> {
public:
    engine::Ref<engine::GameObject> LoginObj;
    void start() override;
};
