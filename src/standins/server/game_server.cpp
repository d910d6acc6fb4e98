/*
 * Runs a login listener and a baseapp listener on one io_context driven by a single thread, so
 * their handlers never overlap. start() opens the store, the ports and both apps before that
 * thread exists; afterwards other threads reach the apps by posting to io_, as stop() and call()
 * do. Each accept handler asks for the next client, which keeps the context supplied with work.
 */
#include "standins/server/game_server.hpp"

#include "standins/server/baseapp.hpp"
#include "standins/server/log.hpp"
#include "standins/server/loginapp.hpp"
#include "standins/server/store.hpp"

#include <fmt/format.h>

namespace server {

namespace {

// Each step runs only if the ones before it worked, and the first failure is left in ec with a
// null result. Port 0 lets the system pick a free port.
std::unique_ptr<asio::ip::tcp::acceptor> listenOn(asio::io_context& io, const asio::ip::address& address,
                                                  std::uint16_t port, asio::error_code& ec) {
    auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(io);
    const asio::ip::tcp::endpoint at(address, port);
    acceptor->open(at.protocol(), ec);
    // Lets a restarted server bind its port while old connections linger in TIME_WAIT; it has to
    // be set before bind().
    if (!ec) acceptor->set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor->bind(at, ec);
    if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return nullptr;
    return acceptor;
}

}  // namespace

std::unique_ptr<GameServer> GameServer::start(const ServerOptions& options, std::string* error) {
    std::unique_ptr<GameServer> s(new GameServer());
    if (!s->listen(options, error)) return nullptr;
    // The thread takes the raw pointer because ownership goes to the caller. The object itself
    // does not move, and its destructor joins the thread before io_ is destroyed.
    s->thread_ = std::thread([raw = s.get()] {
        try {
            raw->io_.run();
        } catch (const std::exception& e) {
            // A fault in one handler must not take the game down with it.
            logLine(fmt::format("stopped by an error: {}", e.what()));
        }
    });
    return s;
}

bool GameServer::listen(const ServerOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::string storeError;
    store_ = Store::open(options.database, &storeError);
    if (!store_) return fail(storeError);
    asio::error_code ec;
    const asio::ip::address address = asio::ip::make_address(options.bind, ec);
    if (ec) return fail(fmt::format("{} is no address to listen on", options.bind));
    loginAcceptor_ = listenOn(io_, address, options.port, ec);
    if (!loginAcceptor_ && options.anyPortIfTaken) loginAcceptor_ = listenOn(io_, address, 0, ec);
    if (!loginAcceptor_)
        return fail(fmt::format("cannot listen on {}:{}: {}", options.bind, options.port, ec.message()));
    baseAcceptor_ = listenOn(io_, address, 0, ec);
    if (!baseAcceptor_) return fail(fmt::format("cannot listen for the baseapp: {}", ec.message()));
    // Read back from the sockets, since the system chooses the number when port 0 was asked for.
    // The Loginapp below needs basePort_ to send clients on.
    loginPort_ = loginAcceptor_->local_endpoint().port();
    basePort_ = baseAcceptor_->local_endpoint().port();
    limits_ = options.limits;
    loginapp_ = std::make_unique<Loginapp>(*store_, basePort_);
    baseapp_ = std::make_unique<Baseapp>(*store_, options.advertKey);
    // No handler runs yet, but these pending accepts keep io_.run() from returning at once when
    // the thread starts.
    acceptLogin();
    acceptBase();
    logLine(fmt::format("listening on {}:{} (baseapp {})", options.bind, loginPort_, basePort_));
    return true;
}

void GameServer::acceptLogin() {
    loginAcceptor_->async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        // Closing the acceptor ends a pending accept with operation_aborted; is_open() catches one
        // that had completed just before. Other errors cost one client, and accepting goes on.
        if (ec == asio::error::operation_aborted || !loginAcceptor_->is_open()) return;
        if (!ec) {
            auto c = std::make_shared<Connection>(std::move(socket), App::Loginapp, limits_);
            c->start([this](Connection& conn, std::uint16_t id,
                            Reader& body) { loginapp_->onMessage(conn, id, body); },
                     nullptr);
        }
        acceptLogin();
    });
}

void GameServer::acceptBase() {
    baseAcceptor_->async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !baseAcceptor_->is_open()) return;
        if (!ec) baseapp_->accept(std::make_shared<Connection>(std::move(socket), App::Baseapp, limits_));
        acceptBase();
    });
}

// A second call returns at once. After a failed listen() there is no thread, and only the resets
// run. The server's own thread must not call this, as it would join itself.
void GameServer::stop() {
    if (stopped_) return;
    stopped_ = true;
    if (thread_.joinable()) {
        asio::post(io_, [this] {
            asio::error_code ec;
            loginAcceptor_->close(ec);
            baseAcceptor_->close(ec);
            baseapp_->closeAll();
            io_.stop();
        });
        thread_.join();
    }
    // Loginapp connections still open hold only their sockets; they go with the context.
    baseapp_.reset();
    loginapp_.reset();
    // The store goes last, because the loginapp holds a reference to it and the baseapp was built
    // with it.
    store_.reset();
}

void GameServer::wait() {
    if (thread_.joinable()) thread_.join();
}

GameServer::~GameServer() { stop(); }

}  // namespace server
