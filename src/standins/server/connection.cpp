/*
 * Cuts one client's TCP stream into messages for a handler and queues the answers for batched
 * writes. After start, a read chain and an idle timer re-arm themselves, while a write chain runs
 * whenever something is queued. Each pending operation holds a shared pointer to the connection,
 * so the object outlives it, and each checks open_ first because close may have run in between.
 */
#include "standins/server/connection.hpp"

#include "standins/server/log.hpp"

#include <fmt/format.h>

#include <atomic>

namespace server {

namespace {
// Shared by all connections; the increment comes before the read, so the first serial is 1.
std::atomic<std::uint64_t> gSerial{0};
}

Connection::Connection(asio::ip::tcp::socket socket, App app, ConnectionLimits limits)
    : socket_(std::move(socket)),
      idle_(socket_.get_executor()),
      app_(app),
      limits_(limits),
      serial_(++gSerial),
      lastHeard_(std::chrono::steady_clock::now()) {
    asio::error_code ec;
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
    if (limits_.socketSendBuffer > 0)
        socket_.set_option(asio::socket_base::send_buffer_size(limits_.socketSendBuffer), ec);
}

Connection::~Connection() = default;

// The connection must already be owned by a shared_ptr, since both calls below use
// shared_from_this; that is why this work is not in the constructor.
void Connection::start(MessageHandler onMessage, CloseHandler onClose) {
    onMessage_ = std::move(onMessage);
    onClose_ = std::move(onClose);
    armIdleTimer();
    readMore();
}

// Wakes four times per timeout instead of resetting the timer on each read. With a timeout of 60 s
// it looks every 15 s, so a silent client goes after roughly 60 to 75 s. Only received bytes count
// as a sign of life, not sent ones.
void Connection::armIdleTimer() {
    idle_.expires_after(limits_.idleTimeout / 4);
    idle_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
        if (ec || !self->open_) return;
        if (std::chrono::steady_clock::now() - self->lastHeard_ > self->limits_.idleTimeout) {
            self->close("silent for too long");
            return;
        }
        self->armIdleTimer();
    });
}

void Connection::readMore() {
    socket_.async_read_some(
        asio::buffer(readBuf_), [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
            if (!self->open_) return;
            if (ec) {
                self->close(ec == asio::error::eof ? "closed by the client" : ec.message());
                return;
            }
            self->lastHeard_ = std::chrono::steady_clock::now();
            self->pending_.insert(self->pending_.end(), self->readBuf_.begin(),
                                  self->readBuf_.begin() + static_cast<long>(n));
            // The next read starts only after parsing, so readBuf_ is never refilled while in use,
            // and a handler that closed the connection ends the chain.
            self->parse();
            if (self->open_) self->readMore();
        });
}

void Connection::parse() {
    std::size_t at = 0;
    while (open_) {
        const std::size_t left = pending_.size() - at;
        if (left < 2) break;
        const std::uint8_t* p = pending_.data() + at;
        // Low byte first: bytes 05 01 give id 261.
        const auto id = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
        const MessageDef* def = clientMessage(app_, id);
        if (!def) {
            close(fmt::format("message id {} is not in the table", id));
            return;
        }
        std::size_t head = 2, size = static_cast<std::size_t>(def->length);
        // A negative table length marks a variable size, carried in two more bytes after the id:
        // 03 00 there means a 3-byte body and 7 bytes in all.
        if (def->length < 0) {
            if (left < 4) break;
            size = static_cast<std::size_t>(p[2] | (p[3] << 8));
            head = 4;
        }
        // Checked before waiting for the body, so an oversized announcement is not buffered first.
        if (size > limits_.maxBody) {
            close(fmt::format("message {} announces {} bytes", def->name, size));
            return;
        }
        if (left < head + size) break;
        Reader body(p + head, size);
        at += head + size;
        try {
            onMessage_(*this, id, body);
        } catch (const std::exception& e) {
            // Rubbish, or a fault while serving it: either way it costs this connection alone.
            close(fmt::format("message {}: {}", def->name, e.what()));
            return;
        }
    }
    // Drops the consumed messages in one go and keeps an incomplete tail for the next read to
    // complete.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(at));
}

void Connection::send(Bytes message) {
    if (!open_ || closing_) return;
    queued_ += message.size();
    queue_.push_back(std::move(message));
    // queued_ also counts bytes being written, as they leave the queue only when their write
    // completes.
    if (queued_ > limits_.maxQueued) {
        closeLater("not reading what it is sent");
        return;
    }
    // Everything sent while one handler runs goes out in one write once it is done: a relay to
    // the room costs each client one system call, not one per message.
    if (inFlight_ == 0 && !flushPosted_) {
        flushPosted_ = true;
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            self->flushPosted_ = false;
            if (self->inFlight_ == 0) self->writeMore();
        });
    }
}

// With messages still queued, writeMore does the closing once the queue is empty. The reason must
// not be empty, because an empty closeWhenSent_ means no close is wanted.
void Connection::closeWhenSent(const std::string& why) {
    closeWhenSent_ = why;
    if (queue_.empty()) closeLater(why);
}

// The server may be walking its sessions when it sends to or sends away this one, so the close,
// which ends the session, waits for the walk to be over.
void Connection::closeLater(const std::string& why) {
    if (closing_) return;
    closing_ = true;
    asio::post(socket_.get_executor(), [self = shared_from_this(), why] { self->close(why); });
}

std::string Connection::localAddress() const {
    asio::error_code ec;
    const auto at = socket_.local_endpoint(ec);
    return ec ? std::string("127.0.0.1") : at.address().to_string();
}

void Connection::writeMore() {
    if (!open_) return;
    if (queue_.empty()) {
        if (!closeWhenSent_.empty()) close(closeWhenSent_);
        return;
    }
    std::vector<asio::const_buffer> buffers;
    // The buffers only point at the bytes in queue_, so those messages stay there until the write
    // completes. At most 256 go at once: 300 queued messages take two writes, 256 and then 44.
    for (const Bytes& b : queue_) {
        buffers.emplace_back(asio::buffer(b));
        if (buffers.size() == 256) break;
    }
    inFlight_ = buffers.size();
    asio::async_write(socket_, buffers, [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
        if (!self->open_) return;
        if (ec) {
            self->close(ec.message());
            return;
        }
        // Removes just the messages this write covered; later ones were added behind them and go
        // out with the next call.
        for (std::size_t i = 0; i < self->inFlight_; ++i) {
            self->queued_ -= self->queue_.front().size();
            self->queue_.pop_front();
        }
        self->inFlight_ = 0;
        self->writeMore();
    });
}

void Connection::close(const std::string& why) {
    if (!open_) return;
    // Cleared first, so a second close does nothing and the operations cancelled below return
    // early.
    open_ = false;
    logLine(fmt::format("connection {} closed: {}", serial_, why));
    asio::error_code ec;
    idle_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
    if (onClose_) {
        // Moved out before the call, so the handler runs once at most and the connection no longer
        // holds what it captured.
        CloseHandler h = std::move(onClose_);
        onClose_ = nullptr;
        h(*this);
    }
}

}  // namespace server
