/*
 * Drives the log-in to the game server as a small state machine fed by network events. start()
 * registers the handlers and begins the first attempt; login() fires the request,
 * onLoginSuccessfully() moves loginState to stateAccount, and update() then polls the account
 * until its avatars are there and asks to play one. onAvatarEnterWorld() sets bLoginFinished,
 * which a repeating check reads to decide whether to begin again. Requests leave through
 * Net::Event::fireIn, and the answers come back as the events named in netMethods(). The other
 * handlers hand the player's records, name, public calls and chat on to the code that keeps or
 * shows them.
 */
#include "online/login.hpp"

#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "online/account.hpp"
#include "online/avatar.hpp"
#include "online/chat.hpp"
#include "online/chat_text.hpp"
#include "online/cs2lua_interface.hpp"
#include "online/vocabulary.hpp"
#include "shell/services/admob_dlg.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace {

Net::Value::Bytes clientTagBytes() {
    // Going through a std::string leaves out the terminating zero, so the 21-character tag becomes
    // exactly 21 bytes.
    const std::string tag = Login::kClientTag;
    return Net::Value::Bytes(tag.begin(), tag.end());
}

// The server's words for an error code; the code itself when its table does not know it, so a
// refusal never reaches the player without its cause.
std::string serverErr(std::uint16_t code) {
    Net::NetApp* app = Net::NetApp::app;
    const std::string text = app ? app->serverErr(code) : std::string();
    return text.empty() ? std::to_string(code) : text;
}

// The null test comes first, so handlers can pass on an event's entity unchecked.
bool isPlayer(const Net::Entity* e) { return e && e->isPlayer(); }

}  // namespace

const Net::Methods<Login>& Login::netMethods() {
    using L = Login;
    // The order matters: start() registers the first 18 entries, up to onUpdateUserName, then the
    // record handlers, then the rest from set_common_prop on. An entry added or removed above
    // set_common_prop shifts that split, and the 18 in start() has to follow.
    static const Net::Methods<Login> methods{
        {"onKicked", &L::onKicked},
        {"onDisableConnect", &L::onDisableConnect},
        {"onConnectStatus", &L::onConnectStatus},
        {"onCreateAccountResult", &L::onCreateAccountResult},
        {"onLoginFailed", &L::onLoginFailed},
        {"onVersionNotMatch", &L::onVersionNotMatch},
        {"onScriptVersionNotMatch", &L::onScriptVersionNotMatch},
        {"onLoginBaseappFailed", &L::onLoginBaseappFailed},
        {"onLoginSuccessfully", &L::onLoginSuccessfully},
        {"onLoginBaseapp", &L::onLoginBaseapp},
        {"Loginapp_importClientMessages", &L::Loginapp_importClientMessages},
        {"Baseapp_importClientMessages", &L::Baseapp_importClientMessages},
        {"Baseapp_importClientEntityDef", &L::Baseapp_importClientEntityDef},
        {"onReqAvatarList", &L::onReqAvatarList},
        {"onCreateAvatarResult", &L::onCreateAvatarResult},
        {"onRemoveAvatar", &L::onRemoveAvatar},
        {"onAvatarEnterWorld", &L::onAvatarEnterWorld},
        {"onUpdateUserName", &L::onUpdateUserName},
        {"set_common_prop", &L::set_common_prop},
        {"onPublicAvatarRPC", &L::onPublicAvatarRPC},
        {"onMainReceiveChatMsg", &L::onMainReceiveChatMsg},
    };
    return methods;
}

void Login::info(const std::string& text) { StatusLine::info(text); }
void Login::err(const std::string& text) { StatusLine::err(text); }

void Login::progress(const std::string& text) {
    if (GameConfig::bShowLoginInfo) info(text);
}

// Set before start() runs, so the first attempt already has a password to send.
void Login::awake() { stringPasswd = GameConfig::defaultPasswd; }

void Login::start() {
    // CheckCreateLogin reads this flag and leaves its own log-in object alone once it is set.
    isClone = true;
    gameObject().dontDestroyOnLoad();
    _instance = engine::Ref<Login>(this);
    // The handlers in the order the server's news may come, the records among them.
    const auto& methods = netMethods().entries();
    for (std::size_t i = 0; i < 18; ++i) Net::Event::registerOut(methods[i].name, this, methods[i].name);
    for (const vocab::RecordProperty& r : vocab::recordProperties()) {
        const std::string event = "set_" + std::string(r.name);
        // Each record gets its own event, "set_" plus the property's name, but all share
        // onRecord(). The lambda carries the name along because the event's arguments do not
        // include it.
        Net::Event::registerOut(
            event, this, event,
            [this, name = r.name](Net::Entity* e, const Net::Value& v) { onRecord(name, e, v); });
    }
    for (std::size_t i = 18; i < methods.size(); ++i)
        Net::Event::registerOut(methods[i].name, this, methods[i].name);
    // The handlers stay registered without a server; just the first attempt and the repeating
    // check are left out.
    if (bNoServer) return;
    beginAttempt();
    invokeRepeating("checkReloginRepeat", kCheckPeriod, kCheckPeriod, &Login::checkReloginRepeat);
}

void Login::onDestroy() {
    // The registrations hold a plain pointer to this object, so they must go before it does.
    Net::Event::deregisterOut(this);
    // Another instance may have put itself here in its own start(), and its reference must survive
    // this one's end.
    if (_instance->get() == this) _instance = engine::Ref<Login>();
}

void Login::beginAttempt() {
    // The clock starts before the delay, so the 60 seconds include it: an attempt begun at 10
    // sends its log-in at about 11 and can be replaced from 70 on.
    fBeginLoginTime = engine::Time::time();
    startRoutine(loginAfterDelay());
}

engine::Routine Login::loginAfterDelay() {
    co_await engine::WaitSeconds{kLoginDelay};
    login();
}

void Login::checkReloginRepeat() {
    // After a late disconnect the 60 seconds have long passed. With an attempt begun at 10 and the
    // connection lost at 300, the next check, at most about 2 seconds later, begins a new one.
    if (!bLoginFinished && engine::Time::time() >= fBeginLoginTime + kAttemptSeconds) beginAttempt();
}

void Login::login() {
    // Stops update() from acting on the state an earlier attempt reached.
    loginState = stateDefault;
    // A stored id of at most one character counts as not loaded yet, so the save is read before
    // the id serves as the account name.
    if (GameSaveData::cUniqId->size() <= 1) GameSaveData::Load();
    stringAccount = GameSaveData::cUniqId;
    progress(LocalizedTerms::Get("Connect to server..."));
    Net::Event::fireIn(vocab::in::login, {stringAccount, stringPasswd, clientTagBytes()});
}

// Sends stringAccount as it stands. login() is what fills it from the save, so it has to run first
// unless the field was set from outside.
void Login::createAccount() {
    progress(LocalizedTerms::Get("Connect to server..."));
    Net::Event::fireIn(vocab::in::createAccount, {stringAccount, stringPasswd, clientTagBytes()});
}

void Login::update_avatar_name(const std::string& name) {
    // The weak pointer is also expired once the avatar object is gone, and a rename is then
    // dropped. The saved name changes only in onUpdateUserName(), when the server's news arrives.
    if (playerAatar->expired()) return;
    Net::Event::fireIn(vocab::in::updateUserName, {name});
}

// Takes the first entry with a nonzero id and a name. With entries 0 "A", 7 without a name and 9
// "B", in that order, it picks 9. When none qualifies, selAvatarDBID keeps its value, which is 0
// on a new object.
std::uint64_t Login::check_get_enterdbid() {
    for (const auto& [dbid, entry] : ui_avatarList.entries()) {
        if (dbid != 0 && !Net::AvatarTable::nameOf(entry).empty()) {
            selAvatarDBID = dbid;
            break;
        }
    }
    return selAvatarDBID;
}

void Login::update() {
    if (loginState != stateAccount) return;
    Net::NetApp* app = Net::NetApp::app;
    if (!app) return;
    // The player entity may be missing or of another type; the cast then gives null and the next
    // frame tries again.
    auto account = std::dynamic_pointer_cast<Net::Account>(app->player());
    if (!account) return;
    // The account's own table is the network thread's; this takes a copy under its lock.
    ui_avatarList = account->avatarsCopy();
    if (ui_avatarList.empty()) return;
    // Leaving stateAccount first makes this a single request per log-in; otherwise each frame
    // would send another.
    loginState = stateAvatar;
    if (check_get_enterdbid() != 0) {
        progress(LocalizedTerms::Get("Login..."));
        Net::Event::fireIn(vocab::in::selectAvatarGame, {selAvatarDBID});
    }
}

void Login::onKicked(std::uint16_t failedcode) {
    err(LocalizedTerms::Get("Kick, disconnect!, reason=") + serverErr(failedcode));
}

void Login::onDisableConnect() {
    progress(LocalizedTerms::Get("Disconnect Server"));
    // Nothing reconnects here; clearing the flag lets checkReloginRepeat() begin a new attempt.
    bLoginFinished = false;
}

void Login::onConnectStatus(bool success) {
    if (success) {
        progress(LocalizedTerms::Get("Connect successfully, please wait..."));
        return;
    }
    Net::NetApp* app = Net::NetApp::app;
    const std::string ip = app ? app->getInitArgs().ip : std::string();
    const int port = app ? app->getInitArgs().port : 0;
    // The address sits inside the sentence, so the translated line carries the two places for it.
    progress(fmt::format(fmt::runtime(LocalizedTerms::Get("Connect({}:{}) is error! ")), ip, port));
}

void Login::onCreateAccountResult(std::uint16_t retcode, const Net::Value::Bytes&) {
    if (retcode != 0) {
        err(LocalizedTerms::Get("CreateAccount is error! err=") + serverErr(retcode));
        return;
    }
    progress(LocalizedTerms::Get(Net::NetApp::validEmail(stringAccount)
                                     ? "createAccount is successfully, Please activate your Email!"
                                     : "createAccount is successfully!"));
}

void Login::onLoginFailed(std::uint16_t failedcode) {
    if (failedcode == 20) {
        std::string datas;
        if (Net::NetApp* app = Net::NetApp::app)
            for (std::uint8_t b : app->serverdatas()) datas += b < 128 ? static_cast<char>(b) : '?';
        err(LocalizedTerms::Get("Login is failed, err=") + serverErr(failedcode) + ", " + datas);
        return;
    }
    err(LocalizedTerms::Get("Login is failed, err=") + serverErr(failedcode));
}

void Login::onVersionNotMatch(const std::string&, const std::string&) { info(""); }
void Login::onScriptVersionNotMatch(const std::string&, const std::string&) { info(""); }

void Login::onLoginBaseappFailed(std::uint16_t failedcode) {
    err(LocalizedTerms::Get("LoginBaseapp is failed, err=") + serverErr(failedcode));
}

void Login::onLoginBaseapp() { progress(LocalizedTerms::Get("Lonnect to loginBaseapp, please wait...")); }
void Login::Loginapp_importClientMessages() {}
void Login::Baseapp_importClientMessages() {}
void Login::Baseapp_importClientEntityDef() {}

void Login::onLoginSuccessfully(std::uint64_t, std::int32_t, Net::Entity*) {
    progress(LocalizedTerms::Get("Login is successfully!"));
    loginState = stateAccount;
}

void Login::keepAvatarList(const Net::Value& avatars) {
    ui_avatarList = Net::AvatarTable::fromValue(avatars);
    // createAvatar is never reset here, so one Login object asks for a new avatar at most once,
    // even if several empty lists arrive before the server has made it.
    if (!ui_avatarList.empty() || createAvatar) return;
    progress(LocalizedTerms::Get("Create player avatar"));
    createAvatar = true;
    const std::string name = GameConfig::getRandDefaultUserName();
    Net::Event::fireIn(vocab::in::reqCreateAvatar, {std::uint8_t{1}, name});
    // Stored at once, without waiting for the server's answer; onUpdateUserName() replaces it if
    // the server reports another name.
    GameSaveData::cPlayerName = name;
    GameSaveData::Save();
}

void Login::onReqAvatarList(const Net::Value& avatars) { keepAvatarList(avatars); }

void Login::onCreateAvatarResult(std::uint8_t retcode, const Net::Value::Table&, const Net::Value& avatars) {
    if (retcode == 0)
        keepAvatarList(avatars);
    else
        err(LocalizedTerms::Get("Error creating avatar, errcode=") + std::to_string(retcode));
}

void Login::onRemoveAvatar(std::uint64_t dbid, const Net::Value& avatars) {
    // An id of 0 reports failure, and the list that came with it is ignored.
    if (dbid != 0)
        keepAvatarList(avatars);
    else
        err(LocalizedTerms::Get("Delete the avatar error!"));
}

void Login::onAvatarEnterWorld(std::uint64_t, std::int32_t, const std::shared_ptr<Net::Avatar>& avatar) {
    // Other players' avatars may raise this event too; only the player's own may finish the
    // log-in.
    if (!avatar || !avatar->isPlayer()) return;
    progress(LocalizedTerms::Get("Login successful"));
    bLoginFinished = true;
    // A weak pointer, so this class does not keep the avatar alive after the network client lets
    // go of it.
    playerAatar = std::weak_ptr<Net::Avatar>(avatar);
    GameSaveData::checkReqEnemeyName();
}

void Login::onUpdateUserName(Net::Entity* entity, const std::string& name) {
    // Comparing first spares a write of the save when the name has not changed.
    if (isPlayer(entity) && name != GameSaveData::cPlayerName.get()) {
        GameSaveData::cPlayerName = name;
        GameSaveData::Save();
    }
    // Runs for any entity's event, but always shows the saved player name, so another player's
    // rename cannot end up in the label.
    if (engine::Label* label = nameLabel.get(); label && label->text() != GameSaveData::cPlayerName.get())
        label->setText(GameSaveData::cPlayerName);
}

void Login::onRecord(std::string_view propertyName, Net::Entity* entity, const Net::Value& value) {
    // Comes before the type check, so a wrong type on another entity is ignored and does not
    // throw.
    if (!isPlayer(entity)) return;
    const auto* v = value.find<std::int32_t>();
    if (!v) throw std::invalid_argument(fmt::format("{} is {}, not an int", propertyName, value.kindName()));
    for (const vocab::RecordProperty& r : vocab::recordProperties())
        if (r.name == propertyName) *r.field = *v;
}

void Login::set_common_prop(Net::Entity* entity, const std::string& name, const Net::Value& newValue,
                            const Net::Value& oldValue) {
    if (isPlayer(entity)) cs2LuaInterface::setCommonProp(entity, name, newValue, oldValue);
}

void Login::onPublicAvatarRPC(Net::Entity*, const std::string& callName, const std::string& data) {
    using namespace vocab::rpc;
    if (callName == setInterstitialInterval) {
        std::size_t used = 0;
        const int seconds = std::stoi(data, &used);
        // std::stoi stops at the first character that is not a digit, so "30s" would pass as 30;
        // comparing the used length, 2 against 3, refuses it. Text without a leading number, or
        // with one too large for an int, makes std::stoi itself throw.
        if (used != data.size()) throw std::invalid_argument("setInterstitialInterval: " + data);
        AdmobDlg::setInterstitialInterval(seconds);
    } else if (callName == serverInitAllAdmobTimeConfig) {
        AdmobDlg::serverInitAllAdmobTimeConfig(data);
    } else if (callName == serverInitNewbeeAdsConfig) {
        AdmobDlg::serverInitNewbeeAdsConfig(data);
    } else if (callName == serverInitAdmobKey) {
        AdmobDlg::serverInitAdmobKey(data);
    } else if (callName == serverInitReliveConfig) {
        GameConfig::serverInitReliveConfig(data);
    } else {
        // Names not handled above go to the Lua side, so a new call needs a branch here only if
        // native code must handle it.
        cs2LuaInterface::onPublicAvatarRPC(callName, data);
    }
}

void Login::onMainReceiveChatMsg(Net::Entity* entity, const std::string& line) {
    if (isPlayer(entity)) info(online::plainDisplayText(Chat::convertSayTag(line)));
}

void CheckCreateLogin::start() {
    if (Login::isClone) return;
    if (engine::GameObject* obj = LoginObj.get()) obj->setActive(true);
}
