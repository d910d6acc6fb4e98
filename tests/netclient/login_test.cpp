// The log-in road against scripted servers over loopback.
#include "client_fixture.hpp"

#include "netclient/entity.hpp"

#include <fstream>
#include <iterator>
#include <map>

namespace {

using namespace testing_support;
namespace srv = testing_support::server;

// Drives a client through the log-in against two scripted servers, loginapp and baseapp. A test
// starts the client, fires "login", then takes turns: receive the client's next message, send the
// scripted answer, and check the events that reach the game. The import flags are static in
// Net::NetApp and the cache is a directory of files that outlasts stop(), so what one start leaves
// behind can shape the next. Some tests rely on that; the loops that need a first log-in each
// round clear both.
class LoginRoad : public ClientFixture {};

TEST_F(LoginRoad, FirstLogInImportsEveryTableAndCachesThem) {
    for (bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "on the client's thread" : "stepped by the main thread");
        start(threaded);
        // A fatal assertion inside the helper only returns from the helper; the wrapper makes it
        // end this test as well.
        ASSERT_NO_FATAL_FAILURE(firstLogin());
        EXPECT_TRUE(sawEvent("onConnectStatus(True)"));
        EXPECT_TRUE(sawEvent("Loginapp_importClientMessages()"));
        EXPECT_TRUE(sawEvent("onLoginBaseapp()"));
        EXPECT_TRUE(sawEvent("Baseapp_importClientEntityDef()"));
        EXPECT_EQ(app->player()->className, "Account");
        EXPECT_EQ(app->serverErr(7), "LOGIN_FAILED [wrong name or password]");
        EXPECT_EQ(app->serverErr(8), "");
        // A base property reaches its setter once the entity is initialised, before it is in a world;
        // on the client's thread that may come a moment after the log-in's last message.
        EXPECT_TRUE(pumpUntil([] { return ScriptJournal::get().size() >= 2; }));
        // The whole journal is compared, so a third entry or another order fails too.
        EXPECT_EQ(ScriptJournal::get().take(),
                  (std::vector<std::string>{"Account.__init__", "Account.set_common_prop(accountName, )"}));
        stop();
        // The port differs from run to run, so the names are built here: port 40000 would give
        // names ending in 127.0.0.1.40000.
        const std::string suffix = fmt::format("0.9.0.0.1.0.127.0.0.1.{}", loginapp.port());
        // Compared by position, with the names in alphabetical order. Four names carry both
        // digests, p1 and d1; protocol.digest carries neither.
        EXPECT_EQ(cacheFiles(), (std::vector<std::string>{
                                    "baseapp_clientMessages.p1d1." + suffix, "clientEntityDef.p1d1." + suffix,
                                    "loginapp_clientMessages.p1d1." + suffix, "protocol.digest." + suffix,
                                    "serverErrorsDescr.p1d1." + suffix}));
        // The second round must be a first log-in again. With the files left in place it would
        // load them and send no import requests.
        std::filesystem::remove_all(cache);
        std::filesystem::create_directories(cache);
        events.clear();
        Net::NetApp::resetMessages();
    }
}

TEST_F(LoginRoad, ACachedLogInSendsNoImportRequest) {
    start();
    firstLogin();
    stop();
    // The flag is down after the stop, so finding the tables imported after the next start can
    // only be the work of the cache.
    EXPECT_FALSE(Net::NetApp::loginappMessageImported_.get());

    // The next start loads the cache; the same digest keeps it, and the ids the client sends
    // are the server's own from the cached tables.
    start();
    // Checked before any server has answered, so the definitions came from disk.
    EXPECT_TRUE(Net::NetApp::entitydefImported_.get());
    Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{1, 2}});
    ASSERT_TRUE(accept(loginapp));
    EXPECT_EQ(receive(loginapp).id, srv::Loginapp_hello);
    loginapp.send(srv::helloCB("p1", "d1"));
    // The digests match the cached ones, so the log-in follows the hello directly; an import
    // request would turn up here instead.
    EXPECT_EQ(receive(loginapp).id, srv::Loginapp_login);
    loginBaseapp(&ScriptServer::send, false);
    // The description holds non-ASCII text, so its bytes must come through unchanged as well.
    EXPECT_EQ(app->serverErr(9), "BUSY [服务器忙]");
}

TEST_F(LoginRoad, AChangedDigestImportsEverythingAgain) {
    start();
    firstLogin();
    stop();
    start();
    // Drops the first log-in's events, which have the same texts and could be taken for those of
    // the second.
    events.clear();
    firstLogin(&ScriptServer::send, "p2");
    stop();
    // The new tables stand beside the old ones.
    EXPECT_EQ(cacheFiles().size(), 9u);
}

TEST_F(LoginRoad, ADigestThatCannotNameAFileTurnsTheCacheOff) {
    start();
    // Digests become part of the file names, and this one would lead out of the cache directory.
    firstLogin(&ScriptServer::send, "../../p1");
    stop();
    EXPECT_TRUE(cacheFiles().empty());
    // With the directory still there, the empty list means that no file was written into it.
    EXPECT_TRUE(std::filesystem::exists(cache));
}

TEST_F(LoginRoad, ABrokenCacheCountsAsNone) {
    start();
    firstLogin();
    stop();
    std::map<std::string, Bytes> saved;
    for (const std::string& file : cacheFiles()) {
        std::ifstream in(cache / file, std::ios::binary);
        saved[file] = Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Each table file in turn emptied, missing or damaged: the next start loads nothing, and the
    // log-in imports again.
    for (const auto& [file, bytes] : saved) {
        // The digest file stays intact, which leaves four tables with three kinds of damage each:
        // 12 rounds.
        if (file.starts_with("protocol.digest")) continue;
        for (int damage = 0; damage < 3; ++damage) {
            SCOPED_TRACE(fmt::format("{} damage {}", file, damage));
            // Every file is put back first, so that only the one damaged below is bad in this
            // round.
            for (const auto& [name, content] : saved)
                std::ofstream(cache / name, std::ios::binary | std::ios::trunc)
                    .write(reinterpret_cast<const char*>(content.data()),
                           static_cast<std::streamsize>(content.size()));
            const auto path = cache / file;
            // Opening with trunc and dropping the stream at once leaves an empty file.
            if (damage == 0) std::ofstream(path, std::ios::trunc);
            if (damage == 1) std::filesystem::remove(path);
            // The length 3 is given because the text contains a zero byte, where a plain C string
            // would end after its first byte.
            if (damage == 2)
                std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string("\x05\x00\x01", 3);
            start();
            // Both flags must be down whichever file was damaged, even the error descriptions: one
            // bad table rejects the whole cache.
            EXPECT_FALSE(Net::NetApp::loginappMessageImported_.get());
            EXPECT_FALSE(Net::NetApp::entitydefImported_.get());
            stop();
            Net::NetApp::resetMessages();
        }
    }
}

TEST_F(LoginRoad, RefusalsReachTheGame) {
    start();
    Net::Event::fireIn("login", {"ann", "bad", Net::Value::Bytes{}});
    ASSERT_TRUE(accept(loginapp));
    receive(loginapp);
    loginapp.send(srv::helloCB("p1", "d1"));
    receive(loginapp);
    loginapp.send(varMsg(srv::Client_onImportClientMessages, srv::loginappTable()));
    // The client answers this table with two messages, so two are taken before the error table
    // goes out.
    receive(loginapp);
    receive(loginapp);
    loginapp.send(varMsg(srv::Client_onImportServerErrorsDescr, srv::errorTable()));
    loginapp.send(varMsg(srv::Client_onLoginFailed, Wire{}.u16(7).blob("why")));
    // The event carries only the code 7, not the blob sent after it.
    ASSERT_TRUE(awaitEvent("onLoginFailed(7)"));
    EXPECT_EQ(app->serverErr(7), "LOGIN_FAILED [wrong name or password]");

    // The baseapp may refuse as well, and the server may kick.
    Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
    ASSERT_TRUE(accept(loginapp));
    EXPECT_EQ(receive(loginapp).id, srv::Loginapp_hello);
    loginapp.send(srv::helloCB("p1", "d1"));
    // Same start, second log-in: the loginapp's table and the error descriptions are already
    // imported, so no request comes between hello and login.
    EXPECT_EQ(receive(loginapp).id, srv::Loginapp_login);
    loginapp.send(varMsg(srv::Client_onLoginSuccessfully,
                         Wire{}.str("ann").str("127.0.0.1").u16(baseapp.port()).blob("")));
    ASSERT_TRUE(accept(baseapp));
    receive(baseapp);
    baseapp.send(srv::helloCB("p1", "d1"));
    receive(baseapp);
    // The first attempt never reached the baseapp, so its messages and the entity definitions
    // still have to be imported here.
    baseapp.send(varMsg(srv::Client_onImportClientMessages, srv::baseappTable()));
    receive(baseapp);
    baseapp.send(varMsg(srv::Client_onImportClientEntityDef, srv::entityDefs()));
    EXPECT_EQ(receive(baseapp).id, srv::Baseapp_loginBaseapp);
    baseapp.send(fixedMsg(srv::Client_onLoginBaseappFailed, Wire{}.u16(9)));
    ASSERT_TRUE(awaitEvent("onLoginBaseappFailed(9)"));
    baseapp.send(fixedMsg(srv::Client_onKicked, Wire{}.u16(3)));
    ASSERT_TRUE(awaitEvent("onKicked(3)"));
    // Neither the refusal nor the kick counts as a lost connection; the kick even arrives over the
    // connection that was refused.
    EXPECT_FALSE(sawEvent("onDisableConnect"));
}

TEST_F(LoginRoad, BytesArrivingOneAtATime) {
    start();
    // Sending through dribble lets ids, lengths and bodies be split at any byte on their way to
    // the client.
    ASSERT_NO_FATAL_FAILURE(firstLogin(&ScriptServer::dribble));
    EXPECT_EQ(app->player()->id, 1001);
}

TEST_F(LoginRoad, AConnectionCutAtEachStageIsReportedAndTheNextLogInWorks) {
    using namespace srv;
    // How far the servers go before the cut: the number of steps of the road below.
    for (int stage = 0; stage < 7; ++stage) {
        SCOPED_TRACE(fmt::format("cut after step {}", stage));
        start();
        events.clear();
        Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
        ASSERT_TRUE(accept(loginapp));
        // The server whose connection gets cut: the loginapp for stages 0 to 3, the baseapp from
        // stage 4 on.
        ScriptServer* cutting = &loginapp;
        // A lambda called on the spot, so that each return leaves the road but still reaches the
        // cut below.
        [&] {
            if (stage == 0) return;
            receive(loginapp);
            loginapp.send(helloCB("p1", "d1"));
            if (stage == 1) return;
            receive(loginapp);
            // Half the table, then nothing more.
            const Bytes table = varMsg(Client_onImportClientMessages, loginappTable());
            // Stage 2 cuts with this message incomplete. If the size is odd, the second half has
            // the extra byte.
            loginapp.send(Bytes(table.begin(), table.begin() + static_cast<long>(table.size() / 2)));
            if (stage == 2) return;
            loginapp.send(Bytes(table.begin() + static_cast<long>(table.size() / 2), table.end()));
            receive(loginapp);
            receive(loginapp);
            if (stage == 3) return;
            loginapp.send(varMsg(Client_onLoginSuccessfully,
                                 Wire{}.str("ann").str("127.0.0.1").u16(baseapp.port()).blob("")));
            ASSERT_TRUE(accept(baseapp));
            cutting = &baseapp;
            if (stage == 4) return;
            receive(baseapp);
            baseapp.send(helloCB("p1", "d1"));
            receive(baseapp);
            if (stage == 5) return;
            // Only stage 6 gets this far, so it needs no check of its own.
            baseapp.send(varMsg(Client_onImportClientMessages, baseappTable()));
            receive(baseapp);
        }();
        cutting->cut();
        EXPECT_TRUE(awaitEvent("onDisableConnect()"));

        // Nothing is left half done: a new log-in starts cleanly from the loginapp.
        Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
        ASSERT_TRUE(accept(loginapp));
        // Hello comes first after every cut, even where the tables had already been imported or
        // the client had moved on to the baseapp.
        EXPECT_EQ(receive(loginapp).id, Loginapp_hello);
        stop();
        // The road expects import requests, so each round has to begin with no tables in memory
        // and no cache on disk.
        Net::NetApp::resetMessages();
        std::filesystem::remove_all(cache);
        std::filesystem::create_directories(cache);
    }
}

TEST_F(LoginRoad, AFailedConnectAndAFailedLookUpAreReported) {
    // The server binds to a port the system picks and closes it when the lambda ends, which leaves
    // a port number where nothing listens.
    const std::uint16_t closed = [] {
        ScriptServer gone(server::clientLengths());
        return gone.port();
    }();
    start();
    // Assigning straight away would build the new app while the old one still lived, so the old
    // one is destroyed first, here and before each later app.
    app.reset();
    Net::NetArgs args;
    args.ip = "127.0.0.1";
    args.port = closed;
    args.isMultiThreads = true;
    app = std::make_unique<Net::NetAppThread>(args);
    Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
    EXPECT_TRUE(awaitEvent("onConnectStatus(False)"));
    app.reset();

    // A name that cannot be looked up fails the connect. It is one that fails on this machine,
    // without asking any name server.
    events.clear();
    args.ip = "";
    app = std::make_unique<Net::NetAppThread>(args);
    Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
    EXPECT_TRUE(awaitEvent("onConnectStatus(False)"));
    EXPECT_GE(log.count(engine::LogKind::Error, "host name lookup of '' failed"), 1);
    app.reset();

    // A name the hosts file knows is looked up on the connection's worker and then connected to.
    events.clear();
    args.ip = "localhost";
    args.port = loginapp.port();
    app = std::make_unique<Net::NetAppThread>(args);
    Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
    ASSERT_TRUE(accept(loginapp));
    EXPECT_EQ(receive(loginapp).id, server::Loginapp_hello);
    EXPECT_TRUE(awaitEvent("onConnectStatus(True)"));
    // The log shows the numeric address, so the name was resolved before the connect.
    EXPECT_GE(log.count(engine::LogKind::Log, "connect to 127.0.0.1:"), 1);
}

}  // namespace
