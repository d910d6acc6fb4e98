// A local game server on a free loopback port with the game's real client talking to it, stepped
// on the test's thread. The entity scripts here only note what the server calls on them, so the
// tests see the server's answers as the game's scripts would get them.
#pragma once

#include "raw_peer.hpp"

#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "netclient/script_class.hpp"
#include "standins/server/baseapp.hpp"
#include "standins/server/game_server.hpp"
#include "standins/server/log.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace testing_support::local_server {

// One call of the server on an entity script: "Avatar.onSendChatMsg" and its arguments.
struct ScriptCall {
    std::string name;
    std::vector<Net::Value> args;
};

// Being a static inside an inline function, the list is a single object for the whole program.
// That is how the entity scripts and the fixture share it with no pointer between them. SetUp
// empties it, so each test starts with no calls.
inline std::vector<ScriptCall>& calls() {
    static std::vector<ScriptCall> c;
    return c;
}

// Self is the deriving class itself, so note can read its kName without a virtual call. A new
// noting script needs a kName and a netMethods table of its own.
template <class Self>
struct Noting : Net::Entity {
    using Net::Entity::Entity;
    // From NotingAvatar, note("onSendChatMsg", ...) is stored as "Avatar.onSendChatMsg", the form
    // that lastCall and awaitCall compare with. Adding a call may move the whole vector, so no
    // pointer or reference into calls() may be kept across it.
    void note(const char* method, std::vector<Net::Value> args) {
        calls().push_back({std::string(Self::kName) + "." + method, std::move(args)});
    }
};

struct NotingAccount : Noting<NotingAccount> {
    static constexpr const char* kName = "Account";
    using Noting::Noting;
    static const Net::Methods<NotingAccount>& netMethods() {
        // The table pairs each name with its handler. It is built on the first use and then
        // returned by reference.
        static const Net::Methods<NotingAccount> m{
            {"onReqAvatarList", &NotingAccount::onReqAvatarList},
            {"onCreateAvatarResult", &NotingAccount::onCreateAvatarResult},
            {"onRemoveAvatar", &NotingAccount::onRemoveAvatar}};
        return m;
    }
    // The account asks for its avatar list by itself, which is why logIn sends no such request and
    // just waits for onReqAvatarList.
    void __init__() override { baseCall("reqAvatarList", {}); }
    void onReqAvatarList(const Net::Value& a) { note("onReqAvatarList", {a}); }
    // The order matters to logIn: it reads args[0] as the result code and args[1] as the table
    // that holds the new dbid.
    void onCreateAvatarResult(const Net::Value& code, const Net::Value& info) {
        note("onCreateAvatarResult", {code, info});
    }
    void onRemoveAvatar(const Net::Value& dbid) { note("onRemoveAvatar", {dbid}); }
};

struct NotingAvatar : Noting<NotingAvatar> {
    static constexpr const char* kName = "Avatar";
    using Noting::Noting;
    static const Net::Methods<NotingAvatar>& netMethods() {
        static const Net::Methods<NotingAvatar> m{
            {"onUpdateUserName", &NotingAvatar::onUpdateUserName},
            {"onReqChatHistory", &NotingAvatar::onReqChatHistory},
            {"onSendChatMsg", &NotingAvatar::onSendChatMsg},
            {"onReqRankList", &NotingAvatar::onReqRankList},
            {"onReqEnemyName", &NotingAvatar::onReqEnemyName},
            {"killSoundInfo", &NotingAvatar::killSoundInfo},
            {"onPublicAvatarRPC", &NotingAvatar::onPublicAvatarRPC},
        };
        return m;
    }
    void onUpdateUserName(const Net::Value& n) { note("onUpdateUserName", {n}); }
    void onReqChatHistory(const Net::Value& l) { note("onReqChatHistory", {l}); }
    void onSendChatMsg(const Net::Value& l) { note("onSendChatMsg", {l}); }
    void onReqRankList(const Net::Value& t, const Net::Value& rows) { note("onReqRankList", {t, rows}); }
    void onReqEnemyName(const Net::Value& l) { note("onReqEnemyName", {l}); }
    void killSoundInfo(const Net::Value& all, const Net::Value& row, const Net::Value& win,
                       const Net::Value& lose) {
        note("killSoundInfo", {all, row, win, lose});
    }
    // One method carries several kinds of message, told apart by name. The shop tests look for
    // "onBuySkin" and parse data as JSON.
    void onPublicAvatarRPC(const Net::Value& name, const Net::Value& data) {
        note("onPublicAvatarRPC", {name, data});
    }
};

class ServerFixture : public ::testing::Test {
protected:
    // The events, messages and script classes are static state, so they are set up anew before
    // anything runs. The log sink goes in before startServer, so lines written while the server
    // starts are kept too.
    void SetUp() override {
        Net::Event::clear();
        Net::NetApp::resetMessages();
        Net::ScriptClass::add<NotingAccount>("Net.Account");
        Net::ScriptClass::add<NotingAvatar>("Net.Avatar");
        calls().clear();
        // The sink holds this, so it must be taken out before the fixture is destroyed; TearDown
        // does that.
        server::setLogSink([this](std::string_view line) {
            std::lock_guard guard(logLock_);
            serverLog_.emplace_back(line);
        });
        startServer();
    }
    // The client goes while its server is still there, and the server goes before the sink, so
    // what it logs while stopping is still noted. After that nothing writes to serverLog_, and the
    // loop below can read it without the lock.
    void TearDown() override {
        client.reset();
        srv.reset();
        server::setLogSink(nullptr);
        Net::Event::clear();
        Net::ScriptClass::remove("Net.Account");
        Net::ScriptClass::remove("Net.Avatar");
        if (HasFailure())
            for (const std::string& l : serverLog_) std::fprintf(stderr, "  server: %s\n", l.c_str());
    }

    virtual server::ServerOptions options() {
        server::ServerOptions o;
        // Port 0 lets the system pick a free port, so test runs side by side do not clash.
        // startClient asks the server for the port it really got.
        o.port = 0;
        return o;
    }
    void startServer() {
        std::string error;
        srv = server::GameServer::start(options(), &error);
        // ASSERT_TRUE leaves just this function, not the one that called it, so code after a call
        // of startServer still runs when the start has failed.
        ASSERT_TRUE(srv) << error;
    }

    // The game's client, on the test's thread.
    void startClient() {
        Net::NetArgs args;
        args.port = srv->port();
        args.isMultiThreads = false;
        // As large as the game's own.
        args.SEND_BUFFER_MAX = args.RECV_BUFFER_MAX = 64 * 1024;
        client = std::make_unique<Net::NetApp>(args);
    }
    // The client works first, then the events it has queued for the scripts' side are handed out,
    // so one turn can carry an answer all the way. The yield gives the server's thread a chance to
    // run.
    void turn() {
        if (client) client->process();
        Net::Event::processOutEvents();
        std::this_thread::yield();
    }
    template <class Pred>
    bool pumpUntil(Pred pred, std::chrono::milliseconds within = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        // A turn comes before each check, so even a condition that already holds costs one turn.
        // With a limit of zero the loop is not entered and the answer is false.
        while (std::chrono::steady_clock::now() < deadline) {
            turn();
            if (pred()) return true;
        }
        return false;
    }
    const ScriptCall* lastCall(const std::string& name) const {
        // The search runs from the newest call back. The pointer it gives is good until the next
        // call is noted, so read it before pumping again.
        for (auto it = calls().rbegin(); it != calls().rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // The count covers the calls since the list was last cleared, not since this wait began. To
    // wait for a second answer of the same name, pass 2.
    bool awaitCall(const std::string& name, std::size_t count = 1) {
        return pumpUntil([&] {
            return static_cast<std::size_t>(
                       std::count_if(calls().begin(), calls().end(),
                                     [&](const ScriptCall& c) { return c.name == name; })) >= count;
        });
    }
    std::shared_ptr<Net::Entity> player() const { return client ? client->player() : nullptr; }
    bool playerIs(const char* type) const {
        auto p = player();
        return p && p->className == type;
    }
    // With no player or no such property the result is an empty Value, so a test gets a failed
    // comparison rather than a crash.
    Net::Value prop(const std::string& name) const {
        auto p = player();
        return p ? p->getDefinedProperty(name).value_or(Net::Value()) : Net::Value();
    }

    // The game's log-in road with the real client, up to its avatar in the lobby; an avatar is
    // made when the account has none.
    void logIn(const std::string& account = "u-ann", const std::string& password = "135790",
               const std::string& avatarName = "Ann") {
        if (!client) startClient();
        Net::Event::fireIn("login", {account, password, Net::Value::Bytes{}});
        ASSERT_TRUE(awaitCall("Account.onReqAvatarList")) << "no avatar list";
        // Both references point into the noted call. They are read before anything pumps again,
        // since a new call could move the list under them.
        const Net::Value::Table& list = lastCall("Account.onReqAvatarList")->args[0].as<Net::Value::Table>();
        const Net::Value::List& values = list.at("values").as<Net::Value::List>();
        std::uint64_t dbid = 0;
        if (values.empty()) {
            player()->baseCall("reqCreateAvatar", {std::uint8_t{1}, avatarName});
            ASSERT_TRUE(awaitCall("Account.onCreateAvatarResult"));
            const ScriptCall* made = lastCall("Account.onCreateAvatarResult");
            // Code "0" means the avatar was made; the table in args[1] is read after this check.
            ASSERT_EQ(made->args[0].toString(), "0");
            dbid = made->args[1].as<Net::Value::Table>().at("dbid").as<std::uint64_t>();
        } else {
            dbid = values[0].as<Net::Value::Table>().at("dbid").as<std::uint64_t>();
        }
        player()->baseCall("selectAvatarGame", {dbid});
        // The account entity is replaced by the avatar, so the class is checked first and then
        // whether it has entered the world. playerIs is false without a player, which keeps the
        // second half from using a null pointer.
        ASSERT_TRUE(pumpUntil([&] { return playerIs("Avatar") && player()->inWorld.load(); }));
    }
    // Waits on the server's thread until it agrees.
    template <class Pred>
    bool serverUntil(Pred pred, std::chrono::milliseconds within = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            // The client must keep turning here as well, since what the server is awaited to agree
            // on may depend on messages the client has yet to send.
            turn();
            if (srv->call([&](server::Baseapp& b) { return pred(b); })) return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, the log and its lock first, so the server must
    // already be gone by then. TearDown sees to it.
    std::unique_ptr<server::GameServer> srv;
    std::unique_ptr<Net::NetApp> client;

private:
    // Guards serverLog_, as lines can come from the server's own thread.
    std::mutex logLock_;
    std::vector<std::string> serverLog_;
};

}  // namespace testing_support::local_server
