// The send ring and its thread, on a socket pair.
#include "log_capture.hpp"

#include "netclient/event.hpp"
#include "netclient/packet_sender.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <numeric>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// ends[0] goes to the sender under test, and the test reads at ends[1]. The tests declare the pair
// before the sender, so the sender is destroyed while its descriptor is still open.
struct SocketPair {
    int ends[2] = {-1, -1};
    SocketPair() { ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends); }
    ~SocketPair() {
        // An end that a test closes itself must be set to -1, or it would be closed twice.
        for (int fd : ends)
            if (fd >= 0) ::close(fd);
    }
    // Reads until n bytes have come or the peer stops sending for a second.
    Bytes read(std::size_t n) {
        Bytes got;
        std::uint8_t buf[4096];
        while (got.size() < n) {
            pollfd p{ends[1], POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) break;
            const ssize_t r = ::recv(ends[1], buf, sizeof buf, 0);
            if (r <= 0) break;
            // One recv may bring more than is still missing, so the result can be longer than n.
            got.insert(got.end(), buf, buf + r);
        }
        return got;
    }
};

// The span borrows b's bytes, so b must outlive the send.
std::span<const std::uint8_t> piece(const Bytes& b) { return {b.data(), b.size()}; }

TEST(PacketSender, AMessageGoesInWholeOrNotAtAll) {
    testing_support::LogCapture log;
    SocketPair pair;
    Net::PacketSender sender(pair.ends[0], 64, 1);
    const Bytes head(40, 1), tail(30, 2);
    const std::span<const std::uint8_t> tooBig[] = {piece(head), piece(tail)};
    // 40 + 30 = 70 bytes exceed the 63 usable ones. Had the head been queued alone, its 1s would
    // come out ahead of the 3s read at the end.
    EXPECT_FALSE(sender.send(tooBig));
    EXPECT_EQ(log.count(engine::LogKind::Error, "PacketSender::send(): no space"), 1);
    // One byte of the ring always stays free: 63 fit, 64 never do.
    const Bytes fits(63, 3), never(64, 4);
    const std::span<const std::uint8_t> one[] = {piece(never)};
    EXPECT_FALSE(sender.send(one));
    const std::span<const std::uint8_t> ok[] = {piece(fits)};
    EXPECT_TRUE(sender.send(ok));
    EXPECT_EQ(pair.read(63), fits);
}

TEST(PacketSender, EverythingQueuedIsSentInOrderAcrossTheRingsEnd) {
    SocketPair pair;
    Net::PacketSender sender(pair.ends[0], 1460, 1);
    // Messages of 1 to 97 bytes, counted up, queued as fast as the ring takes them; the last ones
    // land just as the send thread runs dry and must still go out.
    constexpr int kMessages = 20000;
    Bytes expected;
    // Queuing needs its own thread: with nobody reading, the socket and then the ring would fill,
    // and the wait for space would never end.
    std::thread producer([&] {
        std::uint8_t counter = 0;
        for (int i = 0; i < kMessages; ++i) {
            Bytes m(static_cast<std::size_t>(1 + i % 97));
            for (auto& b : m) b = counter++;
            const std::span<const std::uint8_t> pieces[] = {piece(m)};
            while (sender.space() < m.size()) std::this_thread::yield();
            // Nobody else queues here, so space can only grow between the check and the send.
            EXPECT_TRUE(sender.send(pieces));
        }
    });
    std::size_t total = 0;
    std::uint8_t counter = 0;
    // 206 rounds of 1 to 97 and then 1 to 18 make 979289 bytes, so the 1460-byte ring wraps some
    // 670 times.
    for (int i = 0; i < kMessages; ++i) total += static_cast<std::size_t>(1 + i % 97);
    expected.resize(total);
    for (auto& b : expected) b = counter++;
    const Bytes got = pair.read(total);
    producer.join();
    EXPECT_EQ(got.size(), total);
    EXPECT_TRUE(got == expected);
}

// Writing to a socket whose peer has closed raises SIGPIPE by default, which would end the whole
// test program.
TEST(PacketSender, APeerThatClosesEndsTheSendLoopWithoutKillingTheProcess) {
    testing_support::LogCapture log;
    Net::Event::clear();
    std::vector<std::int64_t> closed;
    struct {
    } owner;
    Net::Event::registerIn("_closeNetwork", &owner, "_closeNetwork",
                           [&](std::int64_t serial) { closed.push_back(serial); });
    SocketPair pair;
    ::close(pair.ends[1]);
    pair.ends[1] = -1;
    Net::PacketSender sender(pair.ends[0], 1460, 77);
    const Bytes m(100, 5);
    const std::span<const std::uint8_t> pieces[] = {piece(m)};
    for (int i = 0; i < 3 && closed.empty(); ++i) {
        sender.send(pieces);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (closed.empty() && std::chrono::steady_clock::now() < deadline) Net::Event::processInEvents();
    }
    EXPECT_EQ(closed, (std::vector<std::int64_t>{77}));
    EXPECT_EQ(log.count(engine::LogKind::Error, "send data error"), 1);
    // The handler refers to the local vector, so it must be unregistered before that goes out of
    // scope.
    Net::Event::clear();
}

}  // namespace
