// A client of the local game server written byte by byte from the server's own tables, for what
// the game's client cannot do: be a second player in the same process, send rubbish, or stop
// reading. It uses blocking loopback sockets with deadlines and never sends anywhere else.
#pragma once

#include "standins/server/entity_defs.hpp"
#include "standins/server/messages.hpp"
#include "standins/server/wire.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// Plays a game client over one blocking TCP socket on loopback, building what it sends and cutting
// up what it receives with the server's own message tables. Received bytes gather in `pending_`
// through fill(), next() cuts whole frames off the front, and await() and awaitCall() search those
// frames. login() walks from the loginapp to the baseapp, replacing the socket on the way, and
// leaves the entity ids that later calls need in `accountEid` and `avatarEid`. Without
// loginBaseapp() those ids stay 0, so enterRoom() has to come after it.
class RawPeer {
public:
    struct Message {
        std::uint16_t id = 0;
        server::Bytes body;
    };

    RawPeer() = default;
    ~RawPeer() { disconnect(); }
    // The object owns its descriptor; a copy would close the same one a second time.
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool connect(std::uint16_t port) {
        // Reconnecting drops the old connection first, which is how login() moves from one app to
        // the other. `seen` is left as it was.
        disconnect();
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
        // Sends small messages at once instead of letting the kernel hold them back to join them.
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Bytes left from an earlier connection would otherwise be taken for the start of the new
        // one's first frame.
        pending_.clear();
        return true;
    }
    int fd() const { return fd_; }
    void disconnect() {
        // The -1 set below marks "no connection", so a second call, or the destructor after an
        // explicit disconnect, closes nothing.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Shrinks what the kernel will hold for this peer, so that a peer that stops reading backs the
    // server up soon.
    void smallReceiveBuffer() {
        const int size = 4096;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }

    bool sendRaw(const server::Bytes& bytes) {
        std::size_t done = 0;
        // One send() may take only part of the bytes, so the loop goes on from `done`.
        // MSG_NOSIGNAL turns a write to a closed connection into a false return rather than a
        // SIGPIPE that would end the test process.
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    // A client message: lengths as the app's table gives them.
    bool send(server::App app, std::uint16_t id, const server::Writer& body = {}) {
        const server::MessageDef* def = server::clientMessage(app, id);
        if (!def) throw std::logic_error("no such client message");
        // A negative length in the table means the size varies, and the frame then carries its own
        // length field. next() reads the same rule from the other side.
        return sendRaw(server::frame(id, def->length < 0, body.bytes()));
    }

    // The server's next message, framed by the server's tables; none when nothing came in time.
    std::optional<Message> next(std::chrono::milliseconds within = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        // Nothing is taken off `pending_` until the whole frame is there. A timeout halfway leaves
        // the bytes in place, and a later call picks the frame up from its start.
        if (!fill(2, deadline)) return std::nullopt;
        Message m;
        // Little-endian by hand: bytes 05 02 give 5 + 2 * 256 = 517.
        m.id = static_cast<std::uint16_t>(pending_[0] | (pending_[1] << 8));
        std::size_t head = 2, size = 0;
        // A fixed length of 8 needs 2 + 8 = 10 bytes in all. An id that varies in size, or that is
        // not in the tables, is read with a 16-bit length after the id, so a length of 8 needs 4 +
        // 8 = 12.
        if (const server::MessageDef* d = serverMessage(m.id); d && d->length >= 0) {
            size = static_cast<std::size_t>(d->length);
        } else {
            if (!fill(4, deadline)) return std::nullopt;
            size = static_cast<std::size_t>(pending_[2] | (pending_[3] << 8));
            head = 4;
        }
        if (!fill(head + size, deadline)) return std::nullopt;
        m.body.assign(pending_.begin() + static_cast<long>(head),
                      pending_.begin() + static_cast<long>(head + size));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(head + size));
        return m;
    }
    // Reads until a message of that id comes; the ones before it are kept in `seen`.
    std::optional<Message> await(std::uint16_t id,
                                 std::chrono::milliseconds within = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            // Each pass gets only the time that remains, so a stream of other messages cannot
            // stretch the wait beyond `within`.
            auto m = next(std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()));
            if (!m) return std::nullopt;
            if (m->id == id) return m;
            // The message that matches is returned and does not go into `seen`.
            seen.push_back(std::move(*m));
        }
        return std::nullopt;
    }
    // True once the server has closed the connection.
    bool closedByServer(std::chrono::milliseconds within = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        std::uint8_t buf[4096];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            // Short polls let the loop look at the deadline again every 20 ms.
            if (::poll(&p, 1, 20) <= 0) continue;
            // Whatever arrives is thrown away, past `pending_`, so messages still wanted must be
            // read before this call. A result of 0 is an orderly close and a negative one a reset;
            // both count as closed.
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return true;
        }
        return false;
    }

    // The whole log-in road up to an avatar in the lobby. The avatar is made when the account has
    // none.
    bool login(std::uint16_t loginPort, const std::string& account, const std::string& password,
               const std::string& avatarName) {
        using namespace server;
        if (!connect(loginPort)) return false;
        send(App::Loginapp, msg::Loginapp_hello, Writer{}.str(kServerVersion).str(kScriptVersion).blob(""));
        if (!await(msg::Client_onHelloCB)) return false;
        send(App::Loginapp, msg::Loginapp_login, Writer{}.i8(7).blob("").str(account).str(password));
        auto ok = await(msg::Client_onLoginSuccessfully);
        if (!ok) return false;
        server::Reader r(ok->body);
        // Two strings stand before the port in the answer and are skipped in order, since the
        // reader only moves forward.
        r.str();
        r.str();
        const std::uint16_t basePort = r.u16();
        return loginBaseapp(basePort, account, password, avatarName);
    }
    bool loginBaseapp(std::uint16_t basePort, const std::string& account, const std::string& password,
                      const std::string& avatarName) {
        using namespace server;
        if (!connect(basePort)) return false;
        send(App::Baseapp, msg::Baseapp_loginBaseapp, Writer{}.str(account).str(password));
        auto proxy = await(msg::Client_onCreatedProxies);
        if (!proxy) return false;
        server::Reader pr(proxy->body);
        // The proxy message opens with a 64-bit value, skipped here, and then the account's entity
        // id.
        pr.u64();
        accountEid = pr.i32();
        baseCall(accountEid, "Account", "reqAvatarList");
        auto list = await(msg::Client_onRemoteMethodCall);
        if (!list) return false;
        server::Reader lr(list->body);
        // Skips the entity id and the one-byte method alias that open a remote call, 5 bytes in
        // all. Then comes the number of avatars, and the first one is taken when there are
        // several.
        lr.i32();
        lr.u8();
        std::uint64_t dbid = 0;
        if (lr.u32() > 0) {
            dbid = lr.u64();
        } else {
            baseCall(accountEid, "Account", "reqCreateAvatar", Writer{}.u8(1).blob(avatarName));
            auto made = await(msg::Client_onRemoteMethodCall);
            if (!made) return false;
            server::Reader mr(made->body);
            mr.i32();
            mr.u8();
            // A non-zero result byte means the avatar was not made, and the log-in fails here.
            if (mr.u8() != 0) return false;
            dbid = mr.u64();
        }
        // From here `seen` gathers only what arrives between choosing the avatar and its entering
        // the world, so a test can check that order.
        seen.clear();
        baseCall(accountEid, "Account", "selectAvatarGame", Writer{}.u64(dbid));
        auto entered = await(msg::Client_onEntityEnterWorld);
        if (!entered) return false;
        server::Reader er(entered->body);
        avatarEid = er.i32();
        return true;
    }

    // Reads until the server calls that client method on an entity; the reader stands after the
    // entity id and the method's alias, at the first argument.
    std::optional<Message> awaitCall(std::string_view type, std::string_view method,
                                     std::chrono::milliseconds within = std::chrono::seconds(5)) {
        // Stays -1 for a method the type does not have. No byte equals that, so such a wait ends
        // only without a result.
        std::int16_t alias = -1;
        for (const server::MethodDef& m : server::entityType(type).clientMethods)
            if (m.name == method) alias = m.alias;
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (auto m = await(server::msg::Client_onRemoteMethodCall,
                              std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now()))) {
            // The alias is the byte after the 4-byte entity id. The id itself is not compared, so
            // a call on another entity counts too. Calls with a different alias are dropped, while
            // messages with other ids go to `seen`.
            if (m->body.size() >= 5 && m->body[4] == alias) {
                m->body.erase(m->body.begin(), m->body.begin() + 5);
                return m;
            }
        }
        return std::nullopt;
    }

    void baseCall(std::int32_t eid, std::string_view type, std::string_view method,
                  const server::Writer& args = {}) {
        // The type picks the method table; cellCall() looks only in the Avatar's.
        call(server::msg::Base_onRemoteMethodCall, server::entityType(type).baseMethods, eid, method, args);
    }
    void cellCall(std::int32_t eid, std::string_view method, const server::Writer& args = {}) {
        call(server::msg::Baseapp_onRemoteCallCellMethodFromClient, server::entityType("Avatar").cellMethods,
             eid, method, args);
    }
    void enterRoom() {
        // What comes before the enter-space message lands in `seen`. A timeout is not reported, so
        // the caller checks for itself.
        baseCall(avatarEid, "Avatar", "wantEnterPvpFreeRoom");
        await(server::msg::Client_onEntityEnterSpace);
    }
    void sendPosition(float x, float y, std::uint32_t space = 2) {
        send(server::App::Baseapp, server::msg::Baseapp_onUpdateDataFromClient,
             server::Writer{}.f32(x).f32(y).f32(0).f32(0).f32(0).f32(0).u8(1).u32(space));
    }

    std::int32_t accountEid = 0;
    std::int32_t avatarEid = 0;
    std::vector<Message> seen;

private:
    static const server::MessageDef* serverMessage(std::uint16_t id) {
        for (server::App app : {server::App::Loginapp, server::App::Baseapp})
            for (const server::MessageDef& d : server::messageDefs(app))
                if (d.id == id && d.name.starts_with("Client_")) return &d;
        return nullptr;
    }
    void call(std::uint16_t messageId, const std::vector<server::MethodDef>& methods, std::int32_t eid,
              std::string_view method, const server::Writer& args) {
        for (const server::MethodDef& m : methods)
            if (m.name == method) {
                server::Writer w;
                // Calls to the server name the method by its 16-bit `utype`, unlike the one-byte
                // alias in calls from it.
                w.i32(eid).u16(m.utype).raw(args.bytes());
                send(server::App::Baseapp, messageId, w);
                return;
            }
        // A misspelt method name fails the test at once instead of showing up later as a timeout.
        throw std::logic_error("no such method");
    }
    bool fill(std::size_t n, std::chrono::steady_clock::time_point deadline) {
        std::uint8_t buf[8192];
        while (pending_.size() < n) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (fd_ < 0) return false;
            // What has come in already is read even when the time is up.
            pollfd p{fd_, POLLIN, 0};
            // The time left is held at 0 or more because poll() takes a negative timeout as "wait
            // for ever".
            if (::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return false;
            const ssize_t got = ::recv(fd_, buf, sizeof buf, 0);
            if (got <= 0) return false;
            // One read may bring more than `n` bytes; the rest waits here for the next frame.
            pending_.insert(pending_.end(), buf, buf + got);
        }
        return true;
    }

    int fd_ = -1;
    server::Bytes pending_;
};

}  // namespace testing_support
