/*
 * Keeps the players' sessions from log-in to disconnect and routes what their clients send. An
 * open session sits in sessions_ under its connection's serial; when the connection drops, it may
 * move to dropped_ under its account name, where a re-login can pick up its state. Messages enter
 * through the callbacks set in accept, onMessage chooses by id, and remoteCall checks an entity
 * call against the definitions before it looks for a handler. A client drives its account entity
 * until it selects an avatar, and from then on the avatar alone.
 */
#include "standins/server/baseapp.hpp"

#include "standins/server/log.hpp"
#include "standins/server/loginapp.hpp"
#include "standins/server/messages.hpp"
#include "standins/server/store.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace server {

Baseapp::Baseapp(Store& store, std::string advertKey)
    : store_(store), advertKey_(std::move(advertKey)), random_(std::random_device{}()) {}
Baseapp::~Baseapp() = default;

void Baseapp::accept(const std::shared_ptr<Connection>& conn) {
    // Expired sessions are cleared out when a connection arrives or a re-login is tried, not by a
    // timer here.
    forgetDropped();
    auto session = std::make_unique<Session>();
    session->conn = conn;
    // The callbacks hold this raw pointer. It stays good while the map changes, because the
    // session lives on the heap and the map holds just its owner.
    Session* s = session.get();
    // The session is stored before the connection starts, since onClose looks it up by serial.
    sessions_[conn->serial()] = std::move(session);
    conn->start([this, s](Connection&, std::uint16_t id, Reader& body) { onMessage(*s, id, body); },
                [this, s](Connection&) { onClose(*s); });
}

void Baseapp::closeAll() {
    // Set before the first close, so that onClose discards the sessions instead of keeping them
    // for a re-login.
    stopping_ = true;
    // Closing a connection removes its session, so walk a copy.
    std::vector<std::shared_ptr<Connection>> all;
    all.reserve(sessions_.size());
    for (auto& [serial, s] : sessions_) all.push_back(s->conn);
    for (auto& c : all) c->close("the server stops");
}

// Searches open sessions, not dropped ones, and gives null if no avatar has the name. The session
// owns the result, so the pointer must not outlive a close or a re-login that moves the avatar.
const Avatar* Baseapp::avatarNamed(std::string_view name) const {
    for (const auto& [serial, s] : sessions_)
        if (s->avatar && s->avatar->row.name == name) return s->avatar.get();
    return nullptr;
}

// An id with no case throws WireError rather than being skipped. The two remote call messages
// share one handler; the flag selects the cell or the base method list.
void Baseapp::onMessage(Session& s, std::uint16_t id, Reader& body) {
    switch (id) {
        case msg::Baseapp_hello:
            checkVersions(*s.conn, body);
            s.conn->send(helloAnswer(App::Baseapp));
            break;
        case msg::Baseapp_importClientMessages:
            s.conn->send(message(msg::Client_onImportClientMessages, messageTable(App::Baseapp)));
            break;
        case msg::Baseapp_importClientEntityDef:
            s.conn->send(message(msg::Client_onImportClientEntityDef, entityDefTable()));
            break;
        case msg::Baseapp_onClientActiveTick: s.conn->send(message(msg::Client_onAppActiveTickCB)); break;
        case msg::Baseapp_loginBaseapp: login(s, body); break;
        case msg::Baseapp_reLoginBaseapp: relogin(s, body); break;
        case msg::Base_onRemoteMethodCall: remoteCall(s, body, false); break;
        case msg::Baseapp_onRemoteCallCellMethodFromClient: remoteCall(s, body, true); break;
        case msg::Baseapp_onUpdateDataFromClient: onPosition(s, body); break;
        default: throw WireError("not a baseapp message");
    }
}

void Baseapp::onClose(Session& s) {
    leaveRoom(s);
    auto it = sessions_.find(s.conn->serial());
    // Taking ownership before the erase keeps the session, and with it the reference s, alive for
    // the rest of the function.
    std::unique_ptr<Session> gone = std::move(it->second);
    sessions_.erase(it);
    // A player whose connection dropped may take its proxy back with a re-login for a while; the
    // others in the room have seen it go already.
    if (!gone->account.empty() && !gone->replaced && !stopping_) {
        if (gone->avatar) logLine(fmt::format("'{}' dropped; kept for a re-login", gone->avatar->row.name));
        // A null conn is how relogin tells a dropped session from one that still looks open.
        gone->conn.reset();
        gone->droppedAt = std::chrono::steady_clock::now();
        dropped_[gone->account] = std::move(gone);
    } else if (gone->avatar) {
        logLine(fmt::format("'{}' left", gone->avatar->row.name));
    }
}

void Baseapp::forgetDropped() {
    const auto now = std::chrono::steady_clock::now();
    // A session whose age equals kReloginWindow is still kept; it goes once it is older.
    std::erase_if(dropped_, [&](const auto& d) { return now - d.second->droppedAt > kReloginWindow; });
}

void Baseapp::sendAway(Session& other, const char* why) {
    // The mark must be set before the connection closes: onClose then does not keep the session,
    // and the searches for a rival log-in pass over it.
    other.replaced = true;
    other.conn->send(message(msg::Client_onKicked, Writer{}.u16(err::SERVER_ERR_ACCOUNT_LOGIN_ANOTHER)));
    other.conn->closeWhenSent(why);
}

void Baseapp::login(Session& s, Reader& body) {
    const std::string name = body.str();
    const std::string password = body.str();
    body.expectEnd();
    // A non-empty account is what marks a session as logged in, so a second log-in cannot switch
    // accounts on one connection.
    if (!s.account.empty()) throw WireError("a second log-in on one connection");
    // The baseapp checks the password again: a client may come here without the loginapp.
    const std::optional<PasswordHash> stored =
        validAccountName(name) && validPassword(password) ? store_.account(name) : std::nullopt;
    // An unknown account, a malformed name and a wrong password all get the same answer, and the
    // connection is closed after it.
    if (!stored || !checkPassword(password, *stored)) {
        logLine(fmt::format("baseapp log-in of '{}' refused", name));
        s.conn->send(message(msg::Client_onLoginBaseappFailed, Writer{}.u16(err::SERVER_ERR_NAME_PASSWORD)));
        s.conn->closeWhenSent("baseapp log-in refused");
        return;
    }
    // One connection per account: the newer log-in wins, and a dropped one is not kept.
    for (auto& [serial, other] : sessions_)
        if (other.get() != &s && other->account == name && !other->replaced)
            sendAway(*other, "logged in elsewhere");
    // The dropped session takes its avatar and key with it, so a re-login with that old key is
    // refused.
    dropped_.erase(name);
    s.account = name;
    // The key and entity id go to the client below, and it has to present both in a re-login.
    s.uuid = random_();
    s.accountEid = nextEid_++;
    s.conn->send(
        message(msg::Client_onCreatedProxies, Writer{}.u64(s.uuid).i32(s.accountEid).str("Account")));
}

// A client whose connection dropped comes back to its proxy without the log-in road: the same
// account and password, and the proxy's key and entity id that the server gave it. It gets a new
// key; a player that was in the room finds itself in the lobby, since the room saw it leave.
void Baseapp::relogin(Session& s, Reader& body) {
    const std::string name = body.str();
    const std::string password = body.str();
    const std::uint64_t key = body.u64();
    const std::int32_t eid = body.i32();
    body.expectEnd();
    if (!s.account.empty()) throw WireError("a re-login on a logged-in connection");
    // Each refusal logs its reason, sends just a code to the client and closes the connection,
    // leaving s without an account.
    auto refuse = [&](std::uint16_t code, std::string_view why) {
        logLine(fmt::format("re-login of '{}' refused: {}", name, why));
        s.conn->send(message(msg::Client_onReLoginBaseappFailed, Writer{}.u16(code)));
        s.conn->closeWhenSent("re-login refused");
    };
    const std::optional<PasswordHash> stored =
        validAccountName(name) && validPassword(password) ? store_.account(name) : std::nullopt;
    if (!stored || !checkPassword(password, *stored))
        return refuse(err::SERVER_ERR_NAME_PASSWORD, "wrong account name or password");
    // The proxy is the dropped one, or one whose connection the server still thinks open.
    Session* old = nullptr;
    // Expired sessions must go first, or the lookup below could still revive one.
    forgetDropped();
    if (auto d = dropped_.find(name); d != dropped_.end()) old = d->second.get();
    for (auto& [serial, other] : sessions_)
        if (!old && other.get() != &s && other->account == name && !other->replaced) old = other.get();
    // The expected id is that of the entity the client drives now. If the account was entity 7 and
    // its avatar became entity 8, the client must send 8; 7 is refused.
    const std::int32_t proxy = old ? (old->avatar ? old->avatar->eid : old->accountEid) : 0;
    // The password alone is not enough: key and entity id must match too. A key of 0 is refused
    // outright.
    if (!old || key == 0 || old->uuid != key || eid != proxy)
        return refuse(err::SERVER_ERR_ILLEGAL_LOGIN, "no such proxy");

    // This runs while old still holds its avatar, which is moved out a few lines below.
    leaveRoom(*old);
    const bool wasInRoom = old->space == Space::Room;
    s.account = old->account;
    s.accountEid = old->accountEid;
    s.avatar = std::move(old->avatar);
    s.space = old->space;
    s.aliases = std::move(old->aliases);
    s.base = old->base;
    // A fresh key replaces the one just used, so that one cannot take the proxy back a second
    // time.
    s.uuid = random_();
    if (old->conn) {
        // Its connection is stale; what it still sends counts for nothing.
        old->account.clear();
        // With its avatar moved away and no account entity, the stale session owns nothing, so
        // remoteCall ignores any call it still makes.
        old->accountEid = 0;
        sendAway(*old, "taken back by a re-login");
    } else {
        // This destroys the session old points to, so everything needed from it must have been
        // taken by now.
        dropped_.erase(name);
    }
    s.conn->send(message(msg::Client_onReLoginBaseappSuccessfully, Writer{}.u64(s.uuid)));
    logLine(fmt::format("'{}' logged in again", s.account));
    // The client hears that the re-login worked before it is moved to the lobby.
    if (wasInRoom) enterSpace(s, Space::Lobby, {0, 0, 0});
}

// A call names its entity and the method's id; a client may call only its own proxy, and only the
// methods its definition lists for that side.
void Baseapp::remoteCall(Session& s, Reader& body, bool cell) {
    const std::int32_t eid = body.i32();
    const std::uint16_t utype = body.u16();
    const bool onAvatar = s.avatar && eid == s.avatar->eid;
    // Once an avatar exists, account calls no longer match. The test against 0 keeps a client that
    // has not logged in from passing with entity id 0.
    const bool onAccount = !s.avatar && s.accountEid != 0 && eid == s.accountEid;
    if (!onAvatar && !onAccount) {
        // A call on a foreign entity is logged and dropped without closing the connection here,
        // whereas an unknown method id throws.
        logLine(fmt::format("connection {} called entity {}, which is not its own", s.conn->serial(), eid));
        return;
    }
    const EntityTypeDef& type = entityType(onAvatar ? "Avatar" : "Account");
    const std::vector<MethodDef>& methods = cell ? type.cellMethods : type.baseMethods;
    auto m =
        std::find_if(methods.begin(), methods.end(), [&](const MethodDef& d) { return d.utype == utype; });
    if (m == methods.end()) throw WireError(fmt::format("{} has no method {}", type.name, utype));
    // Arguments are decoded before the handler is looked up, so malformed ones throw even for a
    // method that has no handler.
    const Args args = readArgs(body, m->args);
    const auto& table = onAvatar ? avatarCalls() : accountCalls();
    auto call = table.find(m->name);
    // A method that the definition lists but the table lacks is accepted and does nothing.
    if (call == table.end()) return;
    (this->*(call->second))(s, args);
}

// Keys must equal the method names in the Account definition, because remoteCall searches by the
// name it found there. An entry the definition does not list is never reached.
const std::map<std::string, Baseapp::Call, std::less<>>& Baseapp::accountCalls() {
    static const std::map<std::string, Call, std::less<>> calls = {
        {"reqAvatarList", &Baseapp::reqAvatarList},
        {"reqCreateAvatar", &Baseapp::reqCreateAvatar},
        {"reqRemoveAvatar", &Baseapp::reqRemoveAvatar},
        {"selectAvatarGame", &Baseapp::selectAvatarGame},
    };
    return calls;
}

// Base and cell calls share this table. The lookup goes by name alone, so two methods of the same
// name on both sides would reach one handler.
const std::map<std::string, Baseapp::Call, std::less<>>& Baseapp::avatarCalls() {
    static const std::map<std::string, Call, std::less<>> calls = {
        {"updatePlayerExtInfo", &Baseapp::updatePlayerExtInfo},
        {"updatePlayerLen", &Baseapp::updatePlayerLen},
        {"addPlayerKill", &Baseapp::addPlayerKill},
        {"sendUserRecord", &Baseapp::sendUserRecord},
        {"updateUserName", &Baseapp::updateUserName},
        {"relive", &Baseapp::relive},
        {"jump", &Baseapp::jump},
        {"useTargetSkill", &Baseapp::useTargetSkill},
        {"requestPull", &Baseapp::requestPull},
        {"addGoldMoney", &Baseapp::addGoldMoney},
        {"setUseSkin", &Baseapp::setUseSkin},
        {"buySkin", &Baseapp::buySkin},
        {"getLuckSkin", &Baseapp::getLuckSkin},
        {"rateInGooglePlay", &Baseapp::rateInGooglePlay},
        {"onFinishRewardedVideo", &Baseapp::onFinishRewardedVideo},
        {"sendUserRecordToBase", &Baseapp::sendUserRecordToBase},
        {"reqRankList", &Baseapp::reqRankList},
        {"reqEnemyName", &Baseapp::reqEnemyName},
        {"wantEnterPvpFreeRoom", &Baseapp::wantEnterPvpFreeRoom},
        {"playerGameOver", &Baseapp::playerGameOver},
        {"reqChatHistory", &Baseapp::reqChatHistory},
        {"sendChatMsg", &Baseapp::sendChatMsg},
    };
    return calls;
}

// Account calls.

namespace {

void writeAvatarInfo(Writer& w, const AvatarRow& row) { w.u64(row.dbid).blob(row.name).u8(row.roleType); }

}  // namespace

// The row count comes first, then the rows; an account without avatars gets a count of 0.
Bytes Baseapp::avatarListCall(const Session& s) {
    const std::vector<AvatarRow> rows = store_.avatars(s.account);
    ClientCall call("Account", s.accountEid, "onReqAvatarList");
    call.args().u32(static_cast<std::uint32_t>(rows.size()));
    for (const AvatarRow& row : rows) writeAvatarInfo(call.args(), row);
    return call.message();
}

void Baseapp::reqAvatarList(Session& s, const Args&) { s.conn->send(avatarListCall(s)); }

// The limit counts bytes, not characters. With maxBytes 4, "abcd" passes, while "abcde", an empty
// text and "ab\n" fail. Line breaks and NUL are refused wherever they stand.
bool validText(const std::string& name, std::size_t maxBytes) {
    return !name.empty() && name.size() <= maxBytes &&
           std::none_of(name.begin(), name.end(), [](char c) { return c == '\0' || c == '\n' || c == '\r'; });
}

// Codes: 0 made, 1 the store made none, 2 unacceptable name, 3 too many avatars. The name is
// checked first, so a bad name on a full account gives 2.
void Baseapp::reqCreateAvatar(Session& s, const Args& a) {
    const auto roleType = static_cast<std::uint8_t>(intArg(a, 0));
    const std::string& name = textArg(a, 1);
    std::uint8_t code = 0;
    std::optional<AvatarRow> row;
    if (!validText(name, kMaxNameBytes))
        code = 2;
    else if (store_.avatars(s.account).size() >= kMaxAvatarsPerAccount)
        code = 3;
    else {
        row = store_.createAvatar(s.account, name, roleType);
        if (!row) code = 1;
    }
    if (code != 0) logLine(fmt::format("avatar of '{}' not made ({})", s.account, code));
    ClientCall call("Account", s.accountEid, "onCreateAvatarResult");
    call.args().u8(code);
    // The reply has the same layout on failure, filled from a placeholder row with id 0 and the
    // requested role.
    writeAvatarInfo(call.args(), row ? *row : AvatarRow{0, s.account, "", roleType});
    s.conn->send(call.message());
}

// The avatar is given by name, and the id the store returns goes back to the client as it is.
void Baseapp::reqRemoveAvatar(Session& s, const Args& a) {
    const std::uint64_t dbid = store_.removeAvatar(s.account, textArg(a, 0));
    ClientCall call("Account", s.accountEid, "onRemoveAvatar");
    call.args().u64(dbid);
    s.conn->send(call.message());
}

// The order the client needs: the avatar's properties (it keeps them until the entity exists), its
// proxy, the account's end, the lobby's space data, and the avatar entering the world.
void Baseapp::selectAvatarGame(Session& s, const Args& a) {
    // The cast loses nothing, since readArgs has already refused ids above INT64_MAX.
    const auto dbid = static_cast<std::uint64_t>(intArg(a, 0));
    std::optional<AvatarRow> row = store_.avatar(dbid);
    // The id comes from the client, so ownership is checked before anything changes. A missing
    // avatar and a foreign one are treated alike, and the client gets no reply.
    if (!row || row->account != s.account) {
        logLine(fmt::format("'{}' asked for avatar {}, which is not its own", s.account, dbid));
        return;
    }
    // Somebody else already playing this avatar is sent away.
    for (auto& [serial, other] : sessions_)
        if (other.get() != &s && other->avatar && other->avatar->row.dbid == dbid && !other->replaced)
            sendAway(*other, "avatar played elsewhere");
    auto avatar = std::make_unique<Avatar>();
    // Each selection draws a new entity id; the row's dbid is what stays the same between
    // sessions.
    avatar->eid = nextEid_++;
    avatar->row = std::move(*row);
    loadRecords(*avatar);
    s.avatar = std::move(avatar);
    Avatar& av = *s.avatar;
    s.conn->send(propertyUpdate(av, ownProperties()));
    // The avatar's proxy carries the session's existing key, so the key from the log-in remains
    // the one to use in a re-login.
    s.conn->send(message(msg::Client_onCreatedProxies, Writer{}.u64(s.uuid).i32(av.eid).str("Avatar")));
    s.conn->send(message(msg::Client_onEntityDestroyed, Writer{}.i32(s.accountEid)));
    // Cleared after the message above has used it.
    s.accountEid = 0;
    s.space = Space::Lobby;
    s.aliases.clear();
    s.base = av.position;
    s.conn->send(
        message(msg::Client_initSpaceData,
                Writer{}.u32(static_cast<std::uint32_t>(Space::Lobby)).str("_mapping").str(kLobbyMap)));
    s.conn->send(
        message(msg::Client_onEntityEnterWorld,
                Writer{}.i32(av.eid).u8(static_cast<std::uint8_t>(entityType("Avatar").utype)).i8(1)));
    logLine(fmt::format("'{}' entered the lobby as '{}'", s.account, av.row.name));
    sendConfiguration(s);
}

}  // namespace server
