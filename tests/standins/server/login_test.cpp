// The log-in road against the local server: an account made at its first log-in, an avatar made
// and chosen, the order of what the client is sent, passwords at both doors, the keep-alive.
#include "server_fixture.hpp"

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
