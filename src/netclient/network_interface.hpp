// The client's one TCP connection: connects on a worker thread and reports the result as an in
// event, sends through a ring drained by a send thread, and receives into a ring filled by a
// receive thread, whose bytes the client's process step hands to the message reader. Every thread
// it starts is woken and joined when the connection is closed or reset.
#pragma once

#include "netclient/value.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace Net {

class MemoryStream;
class PacketReceiver;
class PacketSender;

class NetworkInterface {
public:
    using ConnectCallback =
        std::function<void(const std::string& ip, int port, bool success, const Value& userData)>;

    struct ConnectState {
        std::string connectIP;
        int connectPort = 0;
        ConnectCallback connectCB;
        Value userData;
        std::string error;
    };

    // Finds the first IPv4 address of a host name, or says why there is none. It may block for as
    // long as the platform's lookup does; a connect that is called off does not wait for it.
    using Resolver = std::function<bool(const std::string& name, std::string& address, std::string& error)>;
    // Replaces the platform's lookup, for every interface; an empty one puts it back.
    static void setResolver(Resolver resolver);

    NetworkInterface(std::uint32_t sendBufferMax, std::uint32_t recvBufferMax);
    ~NetworkInterface();
    NetworkInterface(const NetworkInterface&) = delete;
    NetworkInterface& operator=(const NetworkInterface&) = delete;

    // Starts a connect and returns at once; the host name is looked up on the worker too. Throws
    // when already connected.
    void connectTo(const std::string& addr, int port, ConnectCallback callback, Value userData = {});

    // Queues the unread bytes of the stream; throws "invalid socket!" when not connected.
    bool send(MemoryStream& stream);
    // Queues one message, made of these streams, whole or not at all.
    bool send(std::span<const std::unique_ptr<MemoryStream>> message);

    // Hands what has been received to the message reader. Closes the connection when the reader
    // can no longer frame it.
    void process();
    bool valid() const;
    // Closes the socket and fires "onDisableConnect"; nothing when there is none.
    void close();
    // Closes without firing anything and forgets the socket, the receiver and the sender.
    void reset();
    // Stops reading what is already in the ring, as when the client moves to a new connection.
    void halt();

    // Tells this interface's "_closeNetwork" events from those of earlier ones.
    std::int64_t serial() const { return serial_; }
    PacketReceiver* packetReceiver() const { return receiver_.get(); }
    int sock() const { return fd_.load(); }

    void _onConnectStatus(std::int32_t attempt);

private:
    void stopThreads();
    // The send thread, on the first send; false, logged, when it cannot be started.
    bool startSender();
    void connectWorker(const std::shared_ptr<ConnectState>& state, std::int32_t attempt);
    bool resolve(const std::string& name, std::string& address, std::string& error) const;

    std::uint32_t sendBufferMax_;
    std::uint32_t recvBufferMax_;
    const std::int64_t serial_;
    std::atomic<int> fd_{-1};
    std::atomic<bool> connected_{false};
    std::atomic<bool> cancel_{false};
    std::thread connectThread_;
    std::shared_ptr<ConnectState> connectState_;
    std::int32_t attempt_ = 0;
    std::unique_ptr<PacketReceiver> receiver_;
    std::unique_ptr<PacketSender> sender_;
    bool halted_ = false;
};

}  // namespace Net
