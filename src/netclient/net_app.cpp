#include "netclient/net_app.hpp"

#include "netclient/bundle.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/left_behind.hpp"
#include "netclient/message.hpp"
#include "netclient/network_interface.hpp"
#include "netclient/persistent_infos.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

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
    // The rest of the step is shared work, which a client given up meanwhile does none of.
    if (LeftBehind::here()) return;
    Event::processInEvents();
    if (LeftBehind::here()) return;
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
    reset();  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall): from ~NetApp the base's own is meant
    _retired.clear();
    _networkInterface.reset();
    Event::deregisterIn(this);
    resetMessages();
    _persistentInfos.reset();
    if (app.get() == this) app = nullptr;
}

void NetApp::abandon() {
    destroyed_ = true;
    Event::deregisterIn(this);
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

namespace {

bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool allOf(std::string_view s, bool (*pred)(char)) {
    for (char c : s)
        if (!pred(c)) return false;
    return true;
}

// The last part of a domain: two to four letters, or one to three digits.
bool domainTail(std::string_view t) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (t.size() >= 2 && t.size() <= 4 && std::all_of(t.begin(), t.end(), letter)) return true;
    return !t.empty() && t.size() <= 3 && std::all_of(t.begin(), t.end(), digit);
}

// "[" and three groups of one to three digits, each followed by a dot, then the line break and
// four tabs that the client's pattern has always had there.
bool bracketedPrefix(std::string_view& r) {
    if (r.empty() || r[0] != '[') return false;
    std::size_t at = 1;
    for (int group = 0; group < 3; ++group) {
        std::size_t digits = 0;
        while (at < r.size() && std::isdigit(static_cast<unsigned char>(r[at])) && digits < 3) ++at, ++digits;
        if (digits == 0 || at >= r.size() || r[at] != '.') return false;
        ++at;
    }
    constexpr std::string_view kGap = "\n\t\t\t\t";
    if (r.substr(at, kGap.size()) != kGap) return false;
    r.remove_prefix(at + kGap.size());
    return true;
}

}  // namespace

bool NetApp::validEmail(const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos || at == 0) return false;
    if (!allOf(std::string_view(text).substr(0, at),
               [](char c) { return wordChar(c) || c == '-' || c == '.'; }))
        return false;
    std::string_view rest = std::string_view(text).substr(at + 1);
    if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
    if (bracketedPrefix(rest)) return domainTail(rest);
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string_view labels = rest.substr(0, dot);
    if (!domainTail(rest.substr(dot + 1))) return false;
    // One or more labels of word characters and hyphens, each ended by its dot.
    while (true) {
        const std::size_t next = labels.find('.');
        const std::string_view label = labels.substr(0, next);
        if (label.empty() || !allOf(label, [](char c) { return wordChar(c) || c == '-'; })) return false;
        if (next == std::string_view::npos) return true;
        labels.remove_prefix(next + 1);
    }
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
