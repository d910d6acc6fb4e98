// A client on its own thread (or stepped by the test) talking to two scripted servers, the
// loginapp and the baseapp, over loopback; the out events it fires are journaled as text on the
// test's thread, which plays the main thread.
#pragma once

#include "log_capture.hpp"
#include "script_server.hpp"
#include "server_tables.hpp"

#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/net_app.hpp"
#include "netclient/net_app_thread.hpp"
#include "netclient/script_class.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace testing_support {

// What the entity scripts were asked to do, across threads.
struct ScriptJournal {
    // Guards lines, because scripts add to them on the client's thread while a test reads them on
    // its own.
    std::mutex lock;
    std::vector<std::string> lines;
    void add(std::string s) {
        std::lock_guard guard(lock);
        lines.push_back(std::move(s));
    }
    std::vector<std::string> take() {
        std::lock_guard guard(lock);
        // Swapping in an empty list under the lock hands each line out once; a line added a moment
        // later waits for the next take.
        return std::exchange(lines, {});
    }
    std::size_t size() {
        std::lock_guard guard(lock);
        return lines.size();
    }
    static ScriptJournal& get() {
        // One journal serves every test in the process, so lines outlive a test until SetUp takes
        // them away.
        static ScriptJournal j;
        return j;
    }
};

// The script class of the player's account. Its remote methods are found by name in netMethods,
// and each call leaves a line in the journal, which is how a test learns that it ran.
struct TestAccount : Net::Entity {
    using Net::Entity::Entity;
    static const Net::Methods<TestAccount>& netMethods() {
        static const Net::Methods<TestAccount> m{{"onReqAvatarList", &TestAccount::onReqAvatarList},
                                                 {"set_common_prop", &TestAccount::set_common_prop}};
        return m;
    }
    void __init__() override {
        ScriptJournal::get().add("Account.__init__");
        // The game moves the player's entity through an in event, on the client's thread.
        Net::Event::registerIn("move", this, "move", [this](const glm::vec3& p, const glm::vec3& d) {
            setPosition(p);
            setDirection(d);
        });
        // Sent from __init__, so this call is the first thing the baseapp hears once the account
        // exists. loginBaseapp waits for exactly that message; dropping or delaying the call makes
        // each log-in helper fail.
        baseCall("reqAvatarList", {});
    }
    void onReqAvatarList(const Net::Value::List& names) {
        ScriptJournal::get().add(fmt::format("Account.onReqAvatarList({})", names.size()));
    }
    void set_common_prop(const std::string& name, const Net::Value& old) {
        ScriptJournal::get().add(fmt::format("Account.set_common_prop({}, {})", name, old.toString()));
    }
};

// The script class of an avatar. Its journal lines carry the entity id, so that several avatars in
// one test can be told apart.
struct TestAvatar : Net::Entity {
    using Net::Entity::Entity;
    static const Net::Methods<TestAvatar>& netMethods() {
        static const Net::Methods<TestAvatar> m{{"set_name", &TestAvatar::set_name},
                                                {"set_common_prop", &TestAvatar::set_common_prop},
                                                {"ping", &TestAvatar::ping}};
        return m;
    }
    void __init__() override {
        // ping can be reached in two ways: by name through netMethods, and through this in event.
        // Both end in the same journal line.
        Net::Event::registerIn("ping", this, "ping", [this](std::int32_t n) { ping(n); });
        // The height stays a Net::Value, so whatever kind the event carries goes on to the cell
        // call as it is. A typed parameter would refuse the other kinds.
        Net::Event::registerIn("jump", this, "jump",
                               [this](const Net::Value& height) { cellCall("jump", {height}); });
        ScriptJournal::get().add(fmt::format("Avatar({}).__init__", id));
    }
    void ping(std::int32_t n) { ScriptJournal::get().add(fmt::format("Avatar({}).ping({})", id, n)); }
    void set_name(const Net::Value& old) {
        // The old value comes as the argument and the new one is read back from the entity, so the
        // property must already be stored when this runs. A change from ann to bo reads as "ann ->
        // bo" with the id in front.
        ScriptJournal::get().add(fmt::format("Avatar({}).set_name({} -> {})", id, old.toString(),
                                             getDefinedProperty("name")->toString()));
    }
    void set_common_prop(const std::string& name, const Net::Value& old) {
        ScriptJournal::get().add(fmt::format("Avatar({}).set_common_prop({}, {} -> {})", id, name,
                                             old.toString(), getDefinedProperty(name)->toString()));
    }
};

// Holds both servers, the client and the journal of out events. A test calls start, then
// firstLogin, and then drives everything through pumpUntil or the helpers built on it; out events
// are delivered only while one of these turns the main loop.
class ClientFixture : public ::testing::Test {
protected:
    // Both servers exist before a test can call start, which needs the loginapp's port for the
    // client's arguments.
    ClientFixture() : loginapp(server::clientLengths()), baseapp(server::clientLengths()) {}

    void SetUp() override {
        // Listeners, message tables and script classes are shared by the whole process, so each
        // test starts them over instead of inheriting what an earlier one left.
        Net::Event::clear();
        Net::NetApp::resetMessages();
        Net::ScriptClass::add<TestAccount>("Net.Account");
        Net::ScriptClass::add<TestAvatar>("Net.Avatar");
        ScriptJournal::get().take();
        // The process id and the test's name keep runs side by side out of each other's cache. The
        // directory is emptied first in case a process with the same id left one behind, then
        // created afresh.
        cache = std::filesystem::temp_directory_path() /
                fmt::format("bl-net-{}-{}", ::getpid(),
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(cache);
        std::filesystem::create_directories(cache);
        for (const char* name :
             {"onConnectStatus", "onDisableConnect", "onLoginFailed", "onLoginBaseappFailed", "onKicked",
              "onLoginBaseapp", "Loginapp_importClientMessages", "Baseapp_importClientMessages",
              "Baseapp_importClientEntityDef", "onEnterWorld", "onLeaveWorld", "updatePosition",
              "set_direction", "onVersionNotMatch"})
            listen(name);
    }
    void TearDown() override {
        // The captured log is printed only for a failed test, and before the client is destroyed,
        // so lines written during its shutdown are not among them.
        if (HasFailure())
            for (const auto& e : log.entries()) std::fprintf(stderr, "  log: %s\n", e.message.c_str());
        // The client goes first, because it still uses the listeners, script classes and cache
        // removed below. The listeners go next: they hold a pointer to this fixture and must not
        // outlive it.
        app.reset();
        Net::Event::clear();
        Net::ScriptClass::remove("Net.Account");
        Net::ScriptClass::remove("Net.Avatar");
        std::filesystem::remove_all(cache);
    }

    void listen(const std::string& name) {
        // The lambda copies name, since the reference would be dead by the time the event arrives.
        // The same string serves as the handler's name.
        Net::Event::registerOut(name, &journalOwner, name, [this, name](const Net::Event::Args& args) {
            std::string line = name + "(";
            for (std::size_t i = 0; i < args->size(); ++i) {
                const Net::Value& v = (*args)[i];
                if (i) line += ", ";
                // Entities are written with id and position, as "entity 12 at 1,0,3"; other values
                // use their own text. The position is read when the event is delivered, so it may
                // be later than the one at firing.
                if (auto e = v.entity())
                    line += fmt::format("entity {} at {},{},{}", e->id, e->position().x, e->position().y,
                                        e->position().z);
                else
                    line += v.toString();
            }
            // No lock is needed here: this runs inside processOutEvents, which turn calls on the
            // test's own thread.
            events.push_back(line + ")");
        });
    }

    void start(bool threaded = true, bool withCache = true) {
        threaded_ = threaded;
        Net::NetArgs args;
        args.ip = "127.0.0.1";
        // The client is told of the loginapp alone. It learns the baseapp's port from the
        // Client_onLoginSuccessfully message that loginBaseapp sends.
        args.port = loginapp.port();
        args.persistentDataPath = withCache ? cache.string() : "";
        args.isMultiThreads = threaded;
        args.threadUpdateHZ = 200;
        if (threaded)
            app = std::make_unique<Net::NetAppThread>(args);
        else
            app = std::make_unique<Net::NetApp>(args);
    }
    void stop() { app.reset(); }

    // One turn of the main thread: the client's step when it has no thread, then the out events.
    void turn() {
        // The null check lets a test keep turning after stop, to collect out events that were
        // still queued.
        if (!threaded_ && app) app->process();
        Net::Event::processOutEvents();
        std::this_thread::yield();
    }
    // The condition is tested after a turn, so even one that already holds costs one turn. When
    // the time runs out the result is false and nothing is thrown; the caller has to check it.
    template <class Pred>
    bool pumpUntil(Pred pred, std::chrono::seconds within = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            turn();
            if (pred()) return true;
        }
        return false;
    }
    bool accept(ScriptServer& s) {
        // Waiting in slices of two milliseconds gives a client without a thread its turns in
        // between. One long wait would stall it, and the connection it waits for would not come.
        return pumpUntil([&] { return s.accept(std::chrono::milliseconds(2)); });
    }
    // The client's next message to that server, pumping the client meanwhile.
    ScriptServer::Received receive(ScriptServer& s) {
        std::optional<ScriptServer::Received> r;
        pumpUntil([&] { return (r = s.next(std::chrono::milliseconds(2))).has_value(); });
        // A message that does not come in time is returned as id 0xFFFF with an empty body, so the
        // caller's comparison fails instead of an empty optional being read.
        return r.value_or(ScriptServer::Received{0xFFFF, {}});
    }
    // Searches everything journaled since the test began, so an event from an earlier step also
    // matches. Clear events first when a second occurrence matters.
    bool sawEvent(const std::string& prefix) {
        for (const auto& e : events)
            if (e.starts_with(prefix)) return true;
        return false;
    }
    bool awaitEvent(const std::string& prefix) {
        return pumpUntil([&] { return sawEvent(prefix); });
    }

    // The whole first log-in road, checking every message the client sends. `send` is how the
    // servers' bytes go out.
    void firstLogin(void (ScriptServer::*send)(const Bytes&) = &ScriptServer::send,
                    const std::string& digest = "p1") {
        using namespace server;
        Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{1, 2}});
        // A failed assertion leaves this helper only; the calling test goes on to its next line.
        ASSERT_TRUE(accept(loginapp));
        auto m = receive(loginapp);
        EXPECT_EQ(m.id, Loginapp_hello);
        EXPECT_EQ(m.body, Bytes(Wire{}.str("0.9.0").str("0.1.0").u32(0)));
        (loginapp.*send)(helloCB(digest, "d1"));
        EXPECT_EQ(receive(loginapp).id, Loginapp_importClientMessages);
        (loginapp.*send)(varMsg(Client_onImportClientMessages, loginappTable()));
        // The client asks for the error descriptions and logs in without waiting for them: the
        // login is expected before the error table goes out below.
        EXPECT_EQ(receive(loginapp).id, Loginapp_importServerErrorsDescr);
        m = receive(loginapp);
        EXPECT_EQ(m.id, Loginapp_login);
        // The bytes given last to the login event come before the account name in the message.
        EXPECT_EQ(m.body, Bytes(Wire{}.i8(7).blob(Bytes{1, 2}).str("ann").str("secret")));
        (loginapp.*send)(varMsg(Client_onImportServerErrorsDescr, errorTable()));
        loginBaseapp(send, true);
    }

    // With imports false the client must go from hello straight to its log-in, asking for neither
    // messages nor entity definitions. The digests here are fixed, whatever digest firstLogin gave
    // the loginapp.
    void loginBaseapp(void (ScriptServer::*send)(const Bytes&), bool imports) {
        using namespace server;
        (loginapp.*send)(varMsg(Client_onLoginSuccessfully,
                                Wire{}.str("ann").str("127.0.0.1").u16(baseapp.port()).blob("")));
        ASSERT_TRUE(accept(baseapp));
        EXPECT_EQ(receive(baseapp).id, Baseapp_hello);
        (baseapp.*send)(helloCB("p1", "d1"));
        if (imports) {
            EXPECT_EQ(receive(baseapp).id, Baseapp_importClientMessages);
            (baseapp.*send)(varMsg(Client_onImportClientMessages, baseappTable()));
            EXPECT_EQ(receive(baseapp).id, Baseapp_importClientEntityDef);
            (baseapp.*send)(varMsg(Client_onImportClientEntityDef, entityDefs()));
        }
        auto m = receive(baseapp);
        EXPECT_EQ(m.id, Baseapp_loginBaseapp);
        EXPECT_EQ(m.body, Bytes(Wire{}.str("ann").str("secret")));
        (baseapp.*send)(varMsg(Client_onCreatedProxies, Wire{}.u64(99).i32(1001).str("Account")));
        // The account asks for its avatars as soon as it exists.
        m = receive(baseapp);
        EXPECT_EQ(m.id, Base_onRemoteMethodCall);
        // The body ends after the method's id because reqAvatarList takes no arguments. 1001 is
        // the entity id just given in Client_onCreatedProxies.
        EXPECT_EQ(m.body, Bytes(Wire{}.i32(1001).u16(M_REQ_AVATARS)));
        ASSERT_TRUE(pumpUntil([&] { return app->player() != nullptr; }));
    }

    std::vector<std::string> cacheFiles() const {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(cache))
            names.push_back(f.path().filename().string());
        // Directory order is unspecified, so the names are sorted to be compared with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    LogCapture log;
    ScriptServer loginapp;
    ScriptServer baseapp;
    std::filesystem::path cache;
    std::unique_ptr<Net::NetApp> app;
    std::vector<std::string> events;
    // Has no state: its address alone marks the listeners as this fixture's.
    struct Owner {
    } journalOwner;
    bool threaded_ = true;
};

}  // namespace testing_support
