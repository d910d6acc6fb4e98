// The local game server: a loginapp and a baseapp on one thread of their own, with the store
// beside them. The game starts one inside itself for `--server local`; brackenloop-server runs
// one alone so that several players can meet. Clients reach it only over TCP.
#pragma once

#include "standins/server/connection.hpp"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace server {

class Baseapp;
class Loginapp;
class Store;

struct ServerOptions {
    std::string bind = "127.0.0.1";
    std::uint16_t port = 20013;
    // Take any free port when `port` is in use, as the game's own server does.
    bool anyPortIfTaken = false;
    // The store's file; ":memory:" keeps nothing.
    std::string database = ":memory:";
    // The advert key that clients are sent after their log-in; empty: none is sent.
    std::string advertKey;
    ConnectionLimits limits;
};

class GameServer {
public:
    // Listening once it returns; empty on failure, with the reason in `error`.
    static std::unique_ptr<GameServer> start(const ServerOptions& options, std::string* error);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // The loginapp's port, which clients are given.
    std::uint16_t port() const { return loginPort_; }
    std::uint16_t baseappPort() const { return basePort_; }
    // Closes every connection and stops the thread; also done by the destructor.
    void stop();
    // Blocks the caller until the run has ended (the program's own stop).
    void wait();

    // Runs `f` on the server's thread and hands back its result.
    template <class F>
    auto call(F f) -> decltype(f(std::declval<Baseapp&>())) {
        using R = decltype(f(std::declval<Baseapp&>()));
        std::packaged_task<R()> task([this, &f] { return f(*baseapp_); });
        std::future<R> result = task.get_future();
        asio::post(io_, [&task] { task(); });
        return result.get();
    }

private:
    GameServer() = default;
    bool listen(const ServerOptions& options, std::string* error);
    void acceptLogin();
    void acceptBase();

    asio::io_context io_;
    std::unique_ptr<asio::ip::tcp::acceptor> loginAcceptor_;
    std::unique_ptr<asio::ip::tcp::acceptor> baseAcceptor_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Loginapp> loginapp_;
    std::unique_ptr<Baseapp> baseapp_;
    ConnectionLimits limits_;
    std::uint16_t loginPort_ = 0;
    std::uint16_t basePort_ = 0;
    std::thread thread_;
    bool stopped_ = false;
};

}  // namespace server
