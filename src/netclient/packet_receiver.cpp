#include "netclient/packet_receiver.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/left_behind.hpp"
#include "netclient/thread_start.hpp"

#include <fmt/format.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace Net {

PacketReceiver::PacketReceiver(int fd, std::uint32_t size, std::int64_t serial)
    : fd_(fd), serial_(serial), _buffer(size) {}

PacketReceiver::~PacketReceiver() {
    stop();
    Dbg::DEBUG_MSG("PacketReceiver::~PacketReceiver(), destroyed!");
}

void PacketReceiver::startRecv() {
    if (!thread_.joinable())
        thread_ = ThreadStart::start(ThreadStart::Kind::Receive, [this, mark = LeftBehind::mark()] {
            LeftBehind::adopt(mark);
            run();
        });
}

void PacketReceiver::stop() {
    stopping_.store(true);
    if (thread_.joinable()) thread_.join();
}

std::uint32_t PacketReceiver::freeSpace() {
    const auto L = static_cast<std::uint32_t>(_buffer.size());
    const std::uint32_t r = _rpos.load(std::memory_order_acquire);
    std::uint32_t w = _wpos.load(std::memory_order_relaxed);
    if (w == L) {
        if (r == 0) return 0;
        w = 0;
        _wpos.store(0, std::memory_order_release);
    }
    return w < r ? r - w - 1 : L - w;
}

void PacketReceiver::run() {
    for (;;) {
        std::uint32_t space = freeSpace();
        for (int retry = 1; space == 0 && retry <= 1000; ++retry) {
            if (stopping_.load()) return;
            Dbg::WARNING_MSG(
                fmt::format("PacketReceiver::_asyncReceive(): waiting for space, Please adjust "
                            "'RECV_BUFFER_MAX'! retries={}",
                            retry));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            space = freeSpace();
        }
        if (space == 0) {
            Dbg::ERROR_MSG("PacketReceiver::_asyncReceive(): no space!");
            break;
        }
        const std::uint32_t w = _wpos.load(std::memory_order_relaxed);
        const ssize_t got = ::recv(fd_, _buffer.data() + w, space, 0);
        if (stopping_.load()) return;
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) {
            Dbg::WARNING_MSG(
                fmt::format("PacketReceiver::_asyncReceive(): receive 0 bytes, disconnect from '{}'!", fd_));
            break;
        }
        if (got < 0) {
            Dbg::ERROR_MSG(fmt::format(
                "PacketReceiver::_asyncReceive(): receive error, disconnect from '{}'! error = '{}'", fd_,
                std::strerror(errno)));
            break;
        }
        _wpos.store(w + static_cast<std::uint32_t>(got), std::memory_order_release);
    }
    Event::fireIn("_closeNetwork", {serial_});
}

void PacketReceiver::process() {
    const auto L = static_cast<std::uint32_t>(_buffer.size());
    const std::uint32_t t = _wpos.load(std::memory_order_acquire);
    const std::uint32_t r = _rpos.load(std::memory_order_relaxed);
    if (r < t) {
        messageReader.process(_buffer.data(), r, t - r);
    } else if (r > t) {
        messageReader.process(_buffer.data(), r, L - r);
        messageReader.process(_buffer.data(), 0, t);
    } else {
        return;
    }
    _rpos.store(t, std::memory_order_release);
}

}  // namespace Net
