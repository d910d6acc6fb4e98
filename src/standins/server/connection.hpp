// One client's TCP connection: it frames what the client sends by the app's message table, queues
// what the server sends, and closes itself when the client sends rubbish, falls silent or stops
// reading, so that one bad client costs nobody else anything.
#pragma once

#include "standins/server/messages.hpp"
#include "standins/server/wire.hpp"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct ConnectionLimits {
    // Longest body a client may send; the client's own messages are far shorter.
    std::size_t maxBody = std::size_t{16} * 1024;
    // What may wait unsent before a client counts as not reading.
    std::size_t maxQueued = std::size_t{1024} * 1024;
    // Silence after which a client counts as gone; the client's keep-alive comes every 16 s.
    std::chrono::milliseconds idleTimeout{60000};
    // The kernel's send buffer per connection; 0 leaves the system's. What a client leaves unread
    // fills this before it reaches the queue above.
    int socketSendBuffer = 0;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using MessageHandler = std::function<void(Connection&, std::uint16_t id, Reader& body)>;
    using CloseHandler = std::function<void(Connection&)>;

    Connection(asio::ip::tcp::socket socket, App app, ConnectionLimits limits);
    ~Connection();

    // The handlers run on the server's thread; a handler that throws closes the connection.
    void start(MessageHandler onMessage, CloseHandler onClose);
    void send(Bytes message);
    void close(const std::string& why);
    // Closes once everything queued so far has gone out: for answers that end a conversation.
    void closeWhenSent(const std::string& why);
    // The address the client reached this server at.
    std::string localAddress() const;
    bool isOpen() const { return open_; }
    App app() const { return app_; }
    std::uint64_t serial() const { return serial_; }
    std::size_t queuedBytes() const { return queued_; }

private:
    void readMore();
    void parse();
    void writeMore();
    void armIdleTimer();
    void closeLater(const std::string& why);

    asio::ip::tcp::socket socket_;
    asio::steady_timer idle_;
    App app_;
    ConnectionLimits limits_;
    std::uint64_t serial_;
    MessageHandler onMessage_;
    CloseHandler onClose_;
    bool open_ = true;
    std::string closeWhenSent_;
    bool closing_ = false;
    bool flushPosted_ = false;
    std::array<std::uint8_t, 8192> readBuf_{};
    Bytes pending_;
    std::chrono::steady_clock::time_point lastHeard_;
    std::deque<Bytes> queue_;
    std::size_t queued_ = 0;
    std::size_t inFlight_ = 0;  // messages of the queue's front being written
};

}  // namespace server
