#include "netclient/net_app.hpp"

#include "netclient/bundle.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/message.hpp"
#include "netclient/network_interface.hpp"
#include "netclient/persistent_infos.hpp"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>

namespace Net {

NetApp::NetApp(NetArgs args) : username(defaultUsername.get()), password(defaultPassword.get()) {
    const auto now = Clock::now();
    _lastTickTime = _lastTickCBTime = _lastUpdateToServerTime = now;
    if (app.get()) throw std::logic_error("Only one instance of NetApp!");
    app = this;
    NetApp::initialize(std::move(args));
}

NetApp::~NetApp() {
    if (!destroyed_) NetApp::destroy();
}

bool NetApp::initialize(NetArgs args) {
    _args = std::move(args);
    EntityDef::ensure();
    initNetwork();
    installEvents();
    if (!_args.persistentDataPath.empty())
        _persistentInfos = std::make_unique<PersistentInfos>(_args.persistentDataPath);
    return true;
}

void NetApp::initNetwork() {
    if (Message::tables().messages.empty()) Message::bindFixedMessage();
    _networkInterface = std::make_shared<NetworkInterface>(_args.SEND_BUFFER_MAX, _args.RECV_BUFFER_MAX);
}

void NetApp::installEvents() {
    Event::registerIn("createAccount", this, "createAccount",
                      [this](const std::string& n, const std::string& p, const Value::Bytes& d) {
                          createAccount(n, p, d);
                      });
    Event::registerIn(
        "login", this, "login",
        [this](const std::string& n, const std::string& p, const Value::Bytes& d) { login(n, p, d); });
    Event::registerIn("reLoginBaseapp", this, "reLoginBaseapp", [this] { reLoginBaseapp(); });
    Event::registerIn("resetPassword", this, "resetPassword",
                      [this](const std::string& n) { resetPassword(n); });
    Event::registerIn("bindAccountEmail", this, "bindAccountEmail",
                      [this](const std::string& e) { bindAccountEmail(e); });
    Event::registerIn("newPassword", this, "newPassword",
                      [this](const std::string& o, const std::string& n) { newPassword(o, n); });
    Event::registerIn("_closeNetwork", this, "_closeNetwork", [this](std::int64_t s) { _closeNetwork(s); });
}

void NetApp::resetMessages() {
    loadingLocalMessages_ = false;
    loginappMessageImported_ = false;
    baseappMessageImported_ = false;
    entitydefImported_ = false;
    isImportServerErrorsDescr_ = false;
    serverErrs->clear();
    Message::clear();
    EntityDef::clear();
    Dbg::DEBUG_MSG("Net::resetMessages()");
}

void NetApp::process() {
    if (_networkInterface) _networkInterface->process();
    Event::processInEvents();
    sendTick();
    // Connections left behind during the step close now that nothing of theirs is running.
    _retired.clear();
}

void NetApp::replaceInterface() {
    if (_networkInterface) {
        _networkInterface->halt();
        _retired.push_back(std::move(_networkInterface));
    }
    _networkInterface = std::make_shared<NetworkInterface>(_args.SEND_BUFFER_MAX, _args.RECV_BUFFER_MAX);
}

void NetApp::reset() {
    Event::clearFiredEvents();
    clearEntities(true);
    currserver.clear();
    currstate.clear();
    serverVersion.clear();
    serverScriptVersion.clear();
    entity_type.clear();
    spaceResPath.clear();
    _serverdatas.clear();
    entity_uuid = 0;
    entity_id = 0;
    spaceID = 0;
    isLoadedGeometry = false;
    _entityIDAliasIDList.clear();
    for (auto& [id, s] : _bufferedCreateEntityMessage) MemoryStream::reclaimObject(std::move(s));
    _bufferedCreateEntityMessage.clear();
    const auto now = Clock::now();
    _lastTickTime = _lastTickCBTime = _lastUpdateToServerTime = now;
    replaceInterface();
    _spacedatas.clear();
}

void NetApp::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Dbg::WARNING_MSG("Net::destroy()");
    reset();
    _retired.clear();
    _networkInterface.reset();
    Event::deregisterIn(this);
    resetMessages();
    _persistentInfos.reset();
    if (app.get() == this) app = nullptr;
}

std::shared_ptr<Entity> NetApp::player() const { return findEntity(entity_id.load()); }

std::shared_ptr<Entity> NetApp::findEntity(std::int32_t id) const {
    std::lock_guard guard(entitiesLock_);
    auto it = entities_.find(id);
    return it == entities_.end() ? nullptr : it->second;
}

std::map<std::int32_t, std::shared_ptr<Entity>> NetApp::entities() const {
    std::lock_guard guard(entitiesLock_);
    return entities_;
}

std::string NetApp::serverErr(std::uint16_t id) const {
    auto it = serverErrs->find(id);
    if (it == serverErrs->end()) return "";
    return it->second.name + " [" + it->second.descr + "]";
}

bool NetApp::validEmail(const std::string& text) {
    static const std::regex pattern(
        "^([\\w-\\.]+)@((\\[[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.)\n\t\t\t\t|(([\\w-]+\\.)+))([a-zA-Z]{2,4}"
        "|[0-9]{1,3})(\\]?)$");
    return std::regex_search(text, pattern);
}

bool NetApp::sendEmpty(const std::string& messageName) {
    Message::Ptr m = Message::find(messageName);
    if (!m) return false;
    BundlePtr b = Bundle::createObject();
    b->newMessage(m);
    b->send(_networkInterface.get());
    return true;
}

void NetApp::sendTick() {
    if (!_networkInterface || !_networkInterface->valid()) return;
    if (!loginappMessageImported_ && !baseappMessageImported_) return;
    const auto now = Clock::now();
    const auto span = now - _lastTickTime;
    updatePlayerToServer();
    if (span < std::chrono::seconds(16)) return;
    if (_lastTickCBTime + std::chrono::seconds(1) <= _lastTickTime) {
        Dbg::ERROR_MSG("sendTick: Receive appTick timeout!");
        _networkInterface->close();
        return;
    }
    if (currserver == "loginapp") {
        sendEmpty("Loginapp_onClientActiveTick");
    } else {
        sendEmpty("Baseapp_onClientActiveTick");
    }
    _lastTickTime = now;
}

void NetApp::Client_onAppActiveTickCB() { _lastTickCBTime = Clock::now(); }

void NetApp::_closeNetwork(std::int64_t interfaceSerial) {
    if (_networkInterface && _networkInterface->serial() == interfaceSerial) _networkInterface->close();
}

}  // namespace Net
