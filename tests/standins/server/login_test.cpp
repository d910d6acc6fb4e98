// The log-in road against the local server: an account made at its first log-in, an avatar made
// and chosen, the order of what the client is sent, passwords at both doors, the keep-alive.
#include "server_fixture.hpp"

#include "netclient/network_interface.hpp"
#include "standins/server/messages.hpp"

using namespace testing_support;
using namespace testing_support::local_server;
namespace msg = server::msg;

namespace {

class LoginTest : public ServerFixture {};

TEST_F(LoginTest, FirstLogInMakesTheAccountAndAnAvatarThatStartsInTheLobby) {
    logIn("u-ann", "135790", "Ann");
    EXPECT_EQ(client->spaceResPath, "spaces/lobby");
    EXPECT_EQ(prop("name").toString(), "Ann");
    EXPECT_EQ(prop("useSkin").toString(), "red");
    EXPECT_EQ(prop("hadSkinListJson").toString(), R"(["red"])");
    EXPECT_EQ(prop("goldMoney").toString(), "0");
    // The configuration calls follow the log-in.
    ASSERT_TRUE(awaitCall("Avatar.onPublicAvatarRPC", 4));
    std::vector<std::string> names;
    for (const ScriptCall& c : calls())
        if (c.name == "Avatar.onPublicAvatarRPC") names.push_back(c.args[0].toString());
    EXPECT_EQ(names, (std::vector<std::string>{"setInterstitialInterval", "serverInitAllAdmobTimeConfig",
                                               "serverInitNewbeeAdsConfig", "serverInitReliveConfig"}));
    EXPECT_EQ(lastCall("Avatar.onPublicAvatarRPC")->args[1].toString(), "5|5|5|5|5|5|5|5");

    // The second log-in finds the same avatar.
    client.reset();
    calls().clear();
    Net::NetApp::resetMessages();
    logIn("u-ann", "135790", "Other");
    EXPECT_EQ(prop("name").toString(), "Ann");
}

TEST_F(LoginTest, TextsBeyondAsciiComeInTheirAsciiFormAndWhatFollowsThemStaysInStep) {
    // The account name and the password are plain strings, the second right after the first.
    logIn("j\xC3\xBCrgen-\xE4\xB8\xAD", "p\xC3\xA4ss\xF0\x9F\x90\x8D", "J\xC3\xBCrgen");
    // An entity call: a text beyond ASCII, then a number, then the next call.
    player()->cellCall("sendUserRecord", {std::string("cl\xC3\xA4ssicLength"), std::int32_t{100}});
    player()->cellCall("sendUserRecord", {std::string("classicLength"), std::int32_t{200}});
    ASSERT_TRUE(pumpUntil([&] { return prop("maxClassicLength").toString() == "200"; }));

    // The server holds the account under the ASCII forms: logging in with them finds its avatar
    // rather than making a new one.
    RawPeer peer;
    ASSERT_TRUE(peer.login(srv->port(), "j?rgen-?", "p?ss?", "Other"));
    EXPECT_TRUE(srv->call([](server::Baseapp& b) { return b.avatarNamed("Other") == nullptr; }));
}

TEST_F(LoginTest, TheClientIsSentTheAvatarThenItsProxyThenTheLobbyThenEnterWorld) {
    RawPeer peer;
    ASSERT_TRUE(peer.login(srv->port(), "u-order", "pw", "Order"));
    std::vector<std::uint16_t> ids;
    for (const auto& m : peer.seen) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{msg::Client_onUpdatePropertys, msg::Client_onCreatedProxies,
                                               msg::Client_onEntityDestroyed, msg::Client_initSpaceData}));

    peer.seen.clear();
    peer.enterRoom();
    ids.clear();
    // The configuration calls that follow the log-in may come in between.
    for (const auto& m : peer.seen)
        if (m.id != msg::Client_onRemoteMethodCall) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{msg::Client_onEntityLeaveSpace, msg::Client_initSpaceData,
                                               msg::Client_onSetEntityPosAndDir}));
}

TEST_F(LoginTest, AWrongPasswordIsRefusedAtTheLoginappAndAtTheBaseapp) {
    logIn("u-bob", "right", "Bob");
    client.reset();
    Net::NetApp::resetMessages();

    startClient();
    std::vector<std::string> failures;
    struct Owner {
    } owner;
    Net::Event::registerOut("onLoginFailed", &owner, "onLoginFailed",
                            [&](std::uint16_t code) { failures.push_back(client->serverErr(code)); });
    Net::Event::fireIn("login", {std::string("u-bob"), std::string("wrong"), Net::Value::Bytes{}});
    ASSERT_TRUE(pumpUntil([&] { return !failures.empty(); }));
    EXPECT_NE(failures[0].find("wrong account name or password"), std::string::npos) << failures[0];
    Net::Event::deregisterOut(&owner);

    // Straight to the baseapp, past the loginapp: the same check.
    RawPeer peer;
    ASSERT_TRUE(peer.connect(srv->baseappPort()));
    peer.send(server::App::Baseapp, msg::Baseapp_loginBaseapp, server::Writer{}.str("u-bob").str("wrong"));
    auto refused = peer.await(msg::Client_onLoginBaseappFailed);
    ASSERT_TRUE(refused);
    EXPECT_EQ(server::Reader(refused->body).u16(), server::err::SERVER_ERR_NAME_PASSWORD);
    EXPECT_TRUE(peer.closedByServer());
    // The right one passes there too.
    EXPECT_TRUE(peer.loginBaseapp(srv->baseappPort(), "u-bob", "right", "Bob"));
}

TEST_F(LoginTest, ADroppedClientTakesItsAvatarBackWithAReLogin) {
    logIn("u-back", "135790", "Back");
    player()->baseCall("wantEnterPvpFreeRoom", {});
    ASSERT_TRUE(pumpUntil([&] { return client->spaceResPath == "spaces/gameMap"; }));
    const std::uint64_t oldKey = client->entity_uuid;
    const std::int32_t eid = player()->id;

    // The connection drops; the server notices and keeps the avatar for a while.
    client->networkInterface()->close();
    ASSERT_TRUE(serverUntil([](server::Baseapp& b) { return b.sessionCount() == 0 && b.roomSize() == 0; }));
    struct Owner {
    } owner;
    std::vector<std::string> heard;
    Net::Event::registerOut("onReLoginBaseappSuccessfully", &owner, "ok",
                            [&] { heard.emplace_back("taken back"); });
    Net::Event::registerOut("onReLoginBaseappFailed", &owner, "failed",
                            [&](std::uint16_t code) { heard.push_back("refused " + std::to_string(code)); });
    Net::Event::fireIn("reLoginBaseapp");
    ASSERT_TRUE(pumpUntil([&] { return !heard.empty(); }));
    Net::Event::deregisterOut(&owner);
    EXPECT_EQ(heard, std::vector<std::string>{"taken back"});
    // A new key, the same avatar, back in the lobby since the room saw it go; and served again.
    EXPECT_NE(client->entity_uuid, oldKey);
    EXPECT_EQ(player()->id, eid);
    EXPECT_TRUE(pumpUntil([&] { return client->spaceResPath == "spaces/lobby"; }));
    player()->baseCall("reqEnemyName", {});
    EXPECT_TRUE(awaitCall("Avatar.onReqEnemyName"));
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.sessionCount() == 1; }));

    // Only the right account, password, key and entity get it; a refusal ends the connection.
    struct Attempt {
        const char* account;
        const char* password;
        std::uint64_t key;
        std::int32_t eid;
        std::uint16_t code;
    };
    const std::uint64_t key = client->entity_uuid;
    for (const Attempt& a :
         {Attempt{"u-back", "wrong", key, eid, server::err::SERVER_ERR_NAME_PASSWORD},
          Attempt{"u-nobody", "135790", key, eid, server::err::SERVER_ERR_NAME_PASSWORD},
          Attempt{"u-back", "135790", oldKey, eid, server::err::SERVER_ERR_ILLEGAL_LOGIN},
          Attempt{"u-back", "135790", key, eid + 1, server::err::SERVER_ERR_ILLEGAL_LOGIN}}) {
        SCOPED_TRACE(a.code);
        RawPeer peer;
        ASSERT_TRUE(peer.connect(srv->baseappPort()));
        peer.send(server::App::Baseapp, msg::Baseapp_reLoginBaseapp,
                  server::Writer{}.str(a.account).str(a.password).u64(a.key).i32(a.eid));
        auto refused = peer.await(msg::Client_onReLoginBaseappFailed);
        ASSERT_TRUE(refused);
        EXPECT_EQ(server::Reader(refused->body).u16(), a.code);
        EXPECT_TRUE(peer.closedByServer());
    }
    // The game's client kept its avatar through all of that.
    player()->baseCall("reqEnemyName", {});
    EXPECT_TRUE(awaitCall("Avatar.onReqEnemyName", 2));
}

TEST_F(LoginTest, AReLoginTakesTheAvatarFromAConnectionTheServerStillThinksOpen) {
    logIn("u-twice", "135790", "Twice");
    // A second connection with the first one's key: the first is sent away, the second served.
    RawPeer peer;
    ASSERT_TRUE(peer.connect(srv->baseappPort()));
    peer.send(server::App::Baseapp, msg::Baseapp_reLoginBaseapp,
              server::Writer{}.str("u-twice").str("135790").u64(client->entity_uuid).i32(player()->id));
    ASSERT_TRUE(peer.await(msg::Client_onReLoginBaseappSuccessfully));
    bool kicked = false;
    struct Owner {
    } owner;
    Net::Event::registerOut("onKicked", &owner, "onKicked", [&](std::uint16_t) { kicked = true; });
    EXPECT_TRUE(pumpUntil([&] { return kicked; }));
    Net::Event::deregisterOut(&owner);
    peer.baseCall(player()->id, "Avatar", "reqEnemyName");
    EXPECT_TRUE(peer.awaitCall("Avatar", "onReqEnemyName"));
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.sessionCount() == 1; }));
}

class KeyedServerTest : public ServerFixture {
    server::ServerOptions options() override {
        server::ServerOptions o = ServerFixture::options();
        o.advertKey = "key-of-the-house";
        return o;
    }
};

TEST_F(KeyedServerTest, AServerWithAnAdvertKeySendsItAmongTheConfiguration) {
    logIn();
    ASSERT_TRUE(awaitCall("Avatar.onPublicAvatarRPC", 5));
    std::vector<std::string> names;
    for (const ScriptCall& c : calls())
        if (c.name == "Avatar.onPublicAvatarRPC") {
            names.push_back(c.args[0].toString());
            if (names.back() == "serverInitAdmobKey") {
                EXPECT_EQ(c.args[1].toString(), "key-of-the-house");
            }
        }
    EXPECT_EQ(names, (std::vector<std::string>{"setInterstitialInterval", "serverInitAllAdmobTimeConfig",
                                               "serverInitNewbeeAdsConfig", "serverInitAdmobKey",
                                               "serverInitReliveConfig"}));
}

TEST_F(LoginTest, TheServerAnswersTheKeepAlive) {
    RawPeer peer;
    ASSERT_TRUE(peer.login(srv->port(), "u-tick", "pw", "Tick"));
    peer.send(server::App::Baseapp, msg::Baseapp_onClientActiveTick);
    EXPECT_TRUE(peer.await(msg::Client_onAppActiveTickCB));
}

class SilentClientTest : public ServerFixture {
    server::ServerOptions options() override {
        server::ServerOptions o = ServerFixture::options();
        o.limits.idleTimeout = std::chrono::milliseconds(300);
        return o;
    }
};

TEST_F(SilentClientTest, AClientThatFallsSilentIsDropped) {
    RawPeer peer;
    ASSERT_TRUE(peer.login(srv->port(), "u-quiet", "pw", "Quiet"));
    EXPECT_TRUE(peer.closedByServer(std::chrono::seconds(5)));
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.sessionCount() == 0; }));
}

}  // namespace
