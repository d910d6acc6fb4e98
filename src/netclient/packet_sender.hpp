// The send ring of a connection and the thread that drains it onto the socket. The client's
// thread writes whole messages in; the send thread sends what is there and sleeps until more comes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace Net {

class PacketSender {
public:
    PacketSender(int fd, std::uint32_t size, std::int64_t serial);
    ~PacketSender();

    // Copies the pieces into the ring, all of them or, without room, none.
    bool send(std::span<const std::span<const std::uint8_t>> pieces);
    // Wakes the send thread and waits for it to end.
    void stop();

    std::uint64_t sentBytes() const { return _spos.load(); }
    // Room for the next message, as send() counts it.
    std::uint64_t space() const { return _buffer.size() - (_wpos.load() - _spos.load()) - 1; }

private:
    void run();

    int fd_;
    std::int64_t serial_;
    std::vector<std::uint8_t> _buffer;
    // Running totals of bytes written in and sent out; the ring index is the total modulo its size.
    std::atomic<std::uint64_t> _wpos{0};
    std::atomic<std::uint64_t> _spos{0};
    std::mutex lock_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace Net
