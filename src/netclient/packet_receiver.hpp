// The receive ring of a connection and the thread that fills it from the socket. The client's
// process step reads what has arrived and feeds it to the message reader, in at most two runs.
#pragma once

#include "netclient/message_reader.hpp"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace Net {

class PacketReceiver {
public:
    PacketReceiver(int fd, std::uint32_t size, std::int64_t serial);
    ~PacketReceiver();

    void startRecv();
    void process();
    // Ends the receive thread; the socket must have been shut down first so that it wakes.
    void stop();

    MessageReader messageReader;

    // Free room for the receive thread, as it computes it (one byte always stays between it and
    // the reader once it has wrapped).
    std::uint32_t freeSpace();

private:
    void run();

    int fd_;
    std::int64_t serial_;
    std::vector<std::uint8_t> _buffer;
    std::atomic<std::uint32_t> _wpos{0};
    std::atomic<std::uint32_t> _rpos{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace Net
