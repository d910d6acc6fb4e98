#include "netclient/packet_sender.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/left_behind.hpp"
#include "netclient/thread_start.hpp"

#include <fmt/format.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace Net {

PacketSender::PacketSender(int fd, std::uint32_t size, std::int64_t serial)
    : fd_(fd), serial_(serial), _buffer(size) {
    thread_ = ThreadStart::start(ThreadStart::Kind::Send, [this, mark = LeftBehind::mark()] {
        LeftBehind::adopt(mark);
        run();
    });
}

PacketSender::~PacketSender() {
    stop();
    Dbg::DEBUG_MSG("PacketSender::~PacketSender(), destroyed!");
}

void PacketSender::stop() {
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool PacketSender::send(std::span<const std::span<const std::uint8_t>> pieces) {
    std::uint64_t n = 0;
    for (const auto& p : pieces) n += p.size();
    if (n == 0) return true;
    const std::uint64_t L = _buffer.size();
    const std::uint64_t w = _wpos.load(std::memory_order_relaxed);
    const std::uint64_t s = _spos.load(std::memory_order_acquire);
    const std::uint64_t space = L - (w - s) - 1;
    if (n > space) {
        Dbg::ERROR_MSG(
            fmt::format("PacketSender::send(): no space, Please adjust 'SEND_BUFFER_MAX'! data({}) > "
                        "space({}), wpos={}, spos={}",
                        n, space, w, s));
        return false;
    }
    std::uint64_t at = w;
    for (const auto& p : pieces) {
        std::size_t done = 0;
        while (done < p.size()) {
            const std::size_t index = static_cast<std::size_t>(at % L);
            const std::size_t run =
                std::min<std::size_t>(p.size() - done, static_cast<std::size_t>(L) - index);
            std::memcpy(_buffer.data() + index, p.data() + done, run);
            done += run;
            at += run;
        }
    }
    {
        // Under the lock, so that a send thread about to sleep sees these bytes first.
        std::lock_guard guard(lock_);
        _wpos.store(at, std::memory_order_release);
    }
    wake_.notify_one();
    return true;
}

void PacketSender::run() {
    const std::uint64_t L = _buffer.size();
    for (;;) {
        std::uint64_t w = 0;
        std::uint64_t s = _spos.load(std::memory_order_relaxed);
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [&] { return stop_ || _wpos.load(std::memory_order_acquire) != s; });
            if (stop_) return;
            w = _wpos.load(std::memory_order_acquire);
        }
        while (s < w) {
            const std::size_t index = static_cast<std::size_t>(s % L);
            const std::size_t run = static_cast<std::size_t>(std::min<std::uint64_t>(w - s, L - index));
            const ssize_t sent = ::send(fd_, _buffer.data() + index, run, MSG_NOSIGNAL);
            if (sent <= 0) {
                if (sent < 0 && errno == EINTR) continue;
                const std::string why = sent < 0 ? std::strerror(errno) : "nothing sent";
                {
                    std::lock_guard guard(lock_);
                    if (stop_) return;
                }
                Dbg::ERROR_MSG(fmt::format(
                    "PacketSender::_asyncSend(): send data error, disconnect from '{}'! error = '{}'", fd_,
                    why));
                Event::fireIn("_closeNetwork", {serial_});
                return;
            }
            s += static_cast<std::uint64_t>(sent);
            _spos.store(s, std::memory_order_release);
        }
    }
}

}  // namespace Net
