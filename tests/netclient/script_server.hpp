// A game server played by the test: it listens on a loopback port, takes the client's connection
// and is told what to answer, byte for byte. It frames the client's messages by the lengths that
// the test's own tables give, reads with a deadline, and never sends anywhere but to itself.
#pragma once

#include "wire.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace testing_support {

class ScriptServer {
public:
    // Body lengths of the client's messages by id: -1 variable, n fixed.
    using Lengths = std::map<std::uint16_t, int>;

    explicit ScriptServer(Lengths lengths) : lengths_(std::move(lengths)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 4) != 0)
            throw std::runtime_error("script server: cannot listen");
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~ScriptServer() {
        cut();
        ::close(listen_);
    }
    ScriptServer(const ScriptServer&) = delete;
    ScriptServer& operator=(const ScriptServer&) = delete;

    std::uint16_t port() const { return port_; }
    void setLengths(Lengths lengths) { lengths_ = std::move(lengths); }

    // Waits for the client's connection.
    bool accept(std::chrono::milliseconds within = std::chrono::seconds(10)) {
        cut();
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(within.count())) <= 0) return false;
        conn_ = ::accept(listen_, nullptr, nullptr);
        const int on = 1;
        ::setsockopt(conn_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        pending_.clear();
        return conn_ >= 0;
    }

    struct Received {
        std::uint16_t id = 0;
        Bytes body;
    };
    // The client's next message, framed by the table; none when nothing came in time.
    std::optional<Received> next(std::chrono::milliseconds within = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        if (!fill(2, deadline)) return std::nullopt;
        Received r;
        r.id = static_cast<std::uint16_t>(pending_[0] | (pending_[1] << 8));
        auto found = lengths_.find(r.id);
        if (found == lengths_.end())
            throw std::runtime_error("script server: unknown id " + std::to_string(r.id));
        std::size_t head = 2, size = static_cast<std::size_t>(found->second);
        if (found->second < 0) {
            if (!fill(4, deadline)) return std::nullopt;
            size = static_cast<std::size_t>(pending_[2] | (pending_[3] << 8));
            head = 4;
        }
        if (!fill(head + size, deadline)) return std::nullopt;
        r.body.assign(pending_.begin() + static_cast<long>(head),
                      pending_.begin() + static_cast<long>(head + size));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(head + size));
        return r;
    }
    // Ids of the next n messages.
    std::vector<std::uint16_t> nextIds(int n) {
        std::vector<std::uint16_t> ids;
        for (int i = 0; i < n; ++i)
            if (auto r = next()) ids.push_back(r->id);
        return ids;
    }

    void send(const Bytes& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(conn_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    // One byte per send, with the socket's coalescing off.
    void dribble(const Bytes& bytes) {
        for (std::uint8_t b : bytes) send(Bytes{b});
    }
    // Closes the client's connection.
    void cut() {
        if (conn_ >= 0) ::close(conn_);
        conn_ = -1;
    }
    bool connected() const { return conn_ >= 0; }

private:
    bool fill(std::size_t n, std::chrono::steady_clock::time_point deadline) {
        std::uint8_t buf[4096];
        while (pending_.size() < n) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || conn_ < 0) return false;
            pollfd p{conn_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            const ssize_t got = ::recv(conn_, buf, sizeof buf, 0);
            if (got <= 0) return false;
            pending_.insert(pending_.end(), buf, buf + got);
        }
        return true;
    }

    Lengths lengths_;
    int listen_ = -1;
    int conn_ = -1;
    std::uint16_t port_ = 0;
    Bytes pending_;
};

}  // namespace testing_support
