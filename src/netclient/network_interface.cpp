/*
 * Owns one TCP connection to the server, from the connect attempt to the teardown. connectTo opens
 * a socket and starts a worker that looks up the host, connects and posts the outcome as an in
 * event; _onConnectStatus takes that event, joins the worker, starts the receiver and reports to
 * the caller. From then on process handles what was received, and send hands messages to a sender
 * made on first use. The threads share the socket through fd_, and cancel_ tells the worker to
 * give up. Each teardown stops the threads before it closes the socket.
 */
#include "netclient/network_interface.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/left_behind.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/packet_receiver.hpp"
#include "netclient/packet_sender.hpp"
#include "netclient/thread_start.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Net {

namespace {

// Source of serial_, raised before use, so the first interface gets 1 and no two share a number.
std::atomic<std::int64_t> gSerials{0};

// A dotted IPv4 address is used as it stands; anything else is a host name to look up.
bool isDottedIPv4(const std::string& text) {
    in_addr a{};
    return ::inet_pton(AF_INET, text.c_str(), &a) == 1;
}

// The first IPv4 address of a name, or the reason there is none.
bool lookUp(const std::string& name, std::string& address, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        error =
            fmt::format("host name lookup of '{}' failed: {}", name, rc ? gai_strerror(rc) : "no address");
        if (found) ::freeaddrinfo(found);
        return false;
    }
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    ::freeaddrinfo(found);
    address = text;
    return true;
}

std::mutex gResolverLock;
NetworkInterface::Resolver gResolver;

// One lookup, shared by the connect worker and the thread that asks the platform: the worker may
// give up on it, and the lookup thread then finishes alone, touching nothing but this.
struct Lookup {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool found = false;
    std::string address, error;
};

}  // namespace

void NetworkInterface::setResolver(Resolver resolver) {
    std::lock_guard guard(gResolverLock);
    gResolver = std::move(resolver);
}

bool NetworkInterface::resolve(const std::string& name, std::string& address, std::string& error) const {
    Resolver resolver;
    {
        // Only the copy is made under the lock. The resolver itself runs without it, so a slow
        // lookup does not block setResolver or another interface.
        std::lock_guard guard(gResolverLock);
        resolver = gResolver;
    }
    if (!resolver) resolver = lookUp;
    auto lookup = std::make_shared<Lookup>();
    // A lookup cannot be interrupted, and one that never answers must not hold up a teardown.
    try {
        ThreadStart::start(ThreadStart::Kind::Lookup, [lookup, resolver = std::move(resolver), name] {
            std::string a, e;
            const bool found = resolver(name, a, e);
            std::lock_guard guard(lookup->lock);
            lookup->found = found;
            lookup->address = std::move(a);
            lookup->error = std::move(e);
            lookup->finished = true;
            lookup->done.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        error = fmt::format("host name lookup of '{}' could not start: {}", name, e.what());
        return false;
    }
    std::unique_lock guard(lookup->lock);
    // Wakes at least every 50 ms to look at cancel_, so a teardown that joins this worker waits
    // about that long at most for the lookup. A finished result is taken even if the cancel came
    // meanwhile.
    while (!lookup->done.wait_for(guard, std::chrono::milliseconds(50), [&] { return lookup->finished; }))
        if (cancel_.load()) {
            error = fmt::format("host name lookup of '{}' was called off", name);
            return false;
        }
    address = lookup->address;
    error = lookup->error;
    return lookup->found;
}

NetworkInterface::NetworkInterface(std::uint32_t sendBufferMax, std::uint32_t recvBufferMax)
    : sendBufferMax_(sendBufferMax), recvBufferMax_(recvBufferMax), serial_(++gSerials) {}

// reset comes first because it joins the connect worker, which could otherwise still post an
// event. The handler holds this pointer, so it has to be deregistered before the object is gone.
NetworkInterface::~NetworkInterface() {
    Dbg::DEBUG_MSG("NetworkInterface::~NetworkInterface(), destructed!!!");
    reset();
    Event::deregisterIn(this);
}

// Both parts are needed: during an attempt, and after a failed one, fd_ is already a real socket
// while connected_ is still false.
bool NetworkInterface::valid() const { return fd_.load() >= 0 && connected_.load(); }

void NetworkInterface::connectTo(const std::string& addr, int port, ConnectCallback callback,
                                 Value userData) {
    if (valid()) throw std::logic_error("Have already connected!");
    // A failed attempt's socket is replaced, and so are the reader and writer of a connection that
    // was closed: they hold its socket, whose number the new one may reuse.
    stopThreads();
    if (int old = fd_.exchange(-1); old >= 0) ::close(old);
    receiver_.reset();
    sender_.reset();

    const int fd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (fd < 0) throw std::runtime_error(fmt::format("socket(): {}", std::strerror(errno)));
    const int rcv = static_cast<int>(recvBufferMax_ * 2), snd = static_cast<int>(sendBufferMax_ * 2), on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &snd, sizeof snd);
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fd_.store(fd);

    auto state = std::make_shared<ConnectState>();
    state->connectIP = addr;
    state->connectPort = port;
    state->connectCB = std::move(callback);
    state->userData = std::move(userData);
    connectState_ = state;
    // Travels with the event so that _onConnectStatus can compare it with the newest attempt.
    const std::int32_t attempt = ++attempt_;

    // Every interface that is connecting hears every result; each takes only its own.
    Event::registerIn("_onConnectStatus", this, "_onConnectStatus",
                      [this](std::int64_t serial, std::int32_t a) {
                          if (serial == serial_) _onConnectStatus(a);
                      });
    // stopThreads above left this set. It must be cleared before the worker starts, or the worker
    // would give up at once.
    cancel_.store(false);
    try {
        connectThread_ =
            ThreadStart::start(ThreadStart::Kind::Connect, [this, state, attempt, mark = LeftBehind::mark()] {
                LeftBehind::adopt(mark);
                connectWorker(state, attempt);
            });
    } catch (const std::system_error& e) {
        // No thread to connect on: the attempt fails as a refused one does, in the next pass.
        state->error = fmt::format("the connect could not start: {}", e.what());
        Dbg::ERROR_MSG(fmt::format("NetWorkInterface::connectTo(), connect to '{}:{}' fault! error = '{}'",
                                   addr, port, state->error));
        Event::fireIn("_onConnectStatus", {serial_, attempt});
    }
}

void NetworkInterface::connectWorker(const std::shared_ptr<ConnectState>& state, std::int32_t attempt) {
    // The number stays good for the whole run of the worker: connectTo stored it before starting
    // the thread, and whoever closes the socket joins the thread first.
    const int fd = fd_.load();
    std::string address = state->connectIP;
    std::string error;
    if (!isDottedIPv4(address) && !resolve(state->connectIP, address, error)) {
        state->error = error;
    } else {
        state->connectIP = address;
        Dbg::DEBUG_MSG(fmt::format("connect to {}:{} ...", address, state->connectPort));
        Dbg::DEBUG_MSG(fmt::format("NetWorkInterface::_asyncConnect(), will connect to '{}:{}' ...", address,
                                   state->connectPort));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(state->connectPort));
        if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
            error = "not an IPv4 address";
        } else {
            // Non-blocking, so that a teardown need not wait for the platform's time-out.
            const int flags = ::fcntl(fd, F_GETFL, 0);
            ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
            // Usually returns at once with EINPROGRESS, and the loop below waits for the outcome;
            // a result of 0 means connected already. The old flags are put back afterwards, so the
            // receiver and sender get the socket in the mode it was created in.
            int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
            if (rc < 0 && errno != EINPROGRESS) {
                error = std::strerror(errno);
            } else if (rc < 0) {
                for (;;) {
                    if (cancel_.load()) {
                        error = "cancelled";
                        break;
                    }
                    pollfd p{fd, POLLOUT, 0};
                    const int ready = ::poll(&p, 1, 50);
                    if (ready < 0 && errno != EINTR) {
                        error = std::strerror(errno);
                        break;
                    }
                    // Writable only means that the attempt has ended, well or badly; SO_ERROR
                    // tells which, with 0 for success. A timeout or an interrupted poll goes round
                    // again and looks at cancel_.
                    if (ready > 0) {
                        int soError = 0;
                        socklen_t len = sizeof soError;
                        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
                        if (soError) error = std::strerror(soError);
                        break;
                    }
                }
            }
            ::fcntl(fd, F_SETFL, flags);
        }
        if (!error.empty()) {
            Dbg::ERROR_MSG(
                fmt::format("NetWorkInterface::_asyncConnect(), connect to '{}:{}' fault! error = '{}'",
                            address, state->connectPort, error));
            state->error = error;
        } else {
            // Set last, once the flags are restored, because valid() turns true from here on.
            connected_.store(true);
        }
    }
    Dbg::DEBUG_MSG(fmt::format("NetWorkInterface::_asyncConnectCB(), connect to '{}:{}' finish. error = '{}'",
                               state->connectIP, state->connectPort, state->error));
    // A cancelled attempt posts nothing: whoever cancelled it is tearing down or replacing the
    // connection.
    if (!cancel_.load()) Event::fireIn("_onConnectStatus", {serial_, attempt});
}

void NetworkInterface::_onConnectStatus(std::int32_t attempt) {
    Event::deregisterIn(this);
    // close() and reset() drop connectState_, so a result that arrives after them ends here, with
    // no event and no callback.
    if (attempt != attempt_ || !connectState_) return;
    // The worker writes state->error without a lock; joining it first makes the read below sound.
    // The thread is not joinable when it could not be started.
    if (connectThread_.joinable()) connectThread_.join();
    // Moved out so that a callback which starts another attempt can fill connectState_ while this
    // state is still in use.
    std::shared_ptr<ConnectState> state = std::move(connectState_);
    bool success = state->error.empty() && valid();
    if (success) {
        receiver_ = std::make_unique<PacketReceiver>(fd_.load(), recvBufferMax_, serial_);
        try {
            receiver_->startRecv();
        } catch (const std::system_error& e) {
            // Nothing could read the connection: it is a failed connect.
            state->error = fmt::format("the receiver could not start: {}", e.what());
            receiver_.reset();
            // Makes valid() false, so process and send treat the connection as absent. The socket
            // stays open until the next connectTo, close or reset.
            connected_.store(false);
            success = false;
        }
    }
    if (success) {
        Dbg::DEBUG_MSG(fmt::format("NetworkInterface::_onConnectStatus(), connect to {}:{} is success!",
                                   state->connectIP, state->connectPort));
    } else {
        Dbg::ERROR_MSG(
            fmt::format("NetworkInterface::_onConnectStatus(), connect is error! ip: {}:{}, err: {}",
                        state->connectIP, state->connectPort, state->error));
    }
    Event::fireAll("onConnectStatus", {success});
    if (state->connectCB) state->connectCB(state->connectIP, state->connectPort, success, state->userData);
}

bool NetworkInterface::send(MemoryStream& stream) {
    const std::span<const std::uint8_t> piece = stream.unread();
    if (!valid()) throw std::invalid_argument("invalid socket!");
    // Tested after valid(), so even an empty stream throws when there is no connection; with one,
    // it counts as sent and starts no sender.
    if (piece.empty()) return true;
    if (!startSender()) return false;
    return sender_->send(std::span(&piece, 1));
}

bool NetworkInterface::send(std::span<const std::unique_ptr<MemoryStream>> message) {
    if (!valid()) throw std::invalid_argument("invalid socket!");
    // The spans point into the streams, which must stay unchanged during the call. All pieces go
    // to the sender in one call, as one message.
    std::vector<std::span<const std::uint8_t>> pieces;
    pieces.reserve(message.size());
    for (const auto& s : message) pieces.push_back(s->unread());
    if (!startSender()) return false;
    return sender_->send(pieces);
}

bool NetworkInterface::startSender() {
    if (sender_) return true;
    try {
        sender_ = std::make_unique<PacketSender>(fd_.load(), sendBufferMax_, serial_);
    } catch (const std::system_error& e) {
        // The message is dropped, as one that finds the ring full; the next send tries again.
        Dbg::ERROR_MSG(fmt::format("NetworkInterface::send(): the sender could not start: {}", e.what()));
        return false;
    }
    return true;
}

void NetworkInterface::process() {
    if (!valid() || !receiver_ || halted_) return;
    receiver_->process();
    // receiver_ is used again after its handlers ran. A handler may call close(), which stops the
    // receiver but keeps the object.
    if (receiver_->messageReader.broken() && !halted_) close();
}

void NetworkInterface::halt() {
    // Stops the handling of messages only: the socket stays open, and send does not look at this
    // flag.
    halted_ = true;
    if (receiver_) receiver_->messageReader.halt();
}

// The order matters: cancel_ ends the worker's waits, and the shutdown wakes a thread blocked on
// the socket before anything is joined. The socket is left for the caller to close, so its number
// cannot be reused while a thread holds it. Must not run on the connect worker, which it joins.
void NetworkInterface::stopThreads() {
    cancel_.store(true);
    if (int fd = fd_.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (connectThread_.joinable()) connectThread_.join();
    if (receiver_) receiver_->stop();
    if (sender_) sender_->stop();
}

void NetworkInterface::close() {
    // A second call returns here, so onDisableConnect is fired once for each socket closed this
    // way.
    if (fd_.load() < 0) return;
    stopThreads();
    connected_.store(false);
    ::close(fd_.exchange(-1));
    connectState_.reset();
    Event::fireAll("onDisableConnect");
}

// The silent teardown: unlike close() it fires no event, and it also destroys the receiver and
// sender. It works with no socket open, so it can be repeated.
void NetworkInterface::reset() {
    if (valid()) Dbg::DEBUG_MSG(fmt::format("NetworkInterface::reset(), close socket from '{}'", fd_.load()));
    stopThreads();
    connected_.store(false);
    if (int fd = fd_.exchange(-1); fd >= 0) ::close(fd);
    connectState_.reset();
    receiver_.reset();
    sender_.reset();
}

}  // namespace Net
