// A client that sends rubbish, calls what is not its own or stops reading is dropped or refused,
// and the game's client on the same server plays on untouched.
#include "server_fixture.hpp"

using namespace testing_support;
using namespace testing_support::local_server;
namespace msg = server::msg;

namespace {

class ConnectionTest : public ServerFixture {
protected:
    server::ServerOptions options() override {
        server::ServerOptions o = ServerFixture::options();
        o.limits.maxQueued = 64 * 1024;
        o.limits.socketSendBuffer = 16 * 1024;
        return o;
    }
    // The game's client still gets answers.
    void stillServed() {
        const std::size_t before = calls().size();
        player()->baseCall("reqEnemyName", {});
        EXPECT_TRUE(pumpUntil([&] { return calls().size() > before; }))
            << "the game's client is no longer served";
    }
};

TEST_F(ConnectionTest, RubbishIsDroppedAndHarmsNobodyElse) {
    logIn();
    const std::vector<std::pair<const char*, server::Bytes>> rubbish = {
        {"an id of no message", {0xEE, 0xEE, 1, 2, 3}},
        {"a body longer than any message",
         server::Writer{}.u16(msg::Baseapp_loginBaseapp).u16(0xF000).bytes()},
        {"a text without its end", server::frame(msg::Baseapp_loginBaseapp, true, {'a', 'b', 'c'})},
        {"a message with bytes left over",
         server::frame(msg::Baseapp_loginBaseapp, true, server::Writer{}.str("u-x").str("pw").u8(9).bytes())},
        {"a call before any log-in",
         server::frame(msg::Base_onRemoteMethodCall, true, server::Writer{}.i32(1).u16(111).bytes())},
    };
    for (const auto& [what, bytes] : rubbish) {
        RawPeer peer;
        ASSERT_TRUE(peer.connect(srv->baseappPort()));
        peer.sendRaw(bytes);
        // A call of nobody's entity is only refused; everything else ends the connection.
        if (std::string(what) == "a call before any log-in") {
            EXPECT_FALSE(peer.closedByServer(std::chrono::milliseconds(200))) << what;
        } else {
            EXPECT_TRUE(peer.closedByServer()) << what;
        }
        stillServed();
    }
    RawPeer loginPeer;
    ASSERT_TRUE(loginPeer.connect(srv->port()));
    loginPeer.sendRaw({0x01});
    loginPeer.sendRaw(server::Bytes(100, 0xAB));
    EXPECT_TRUE(loginPeer.closedByServer());
    stillServed();
}

TEST_F(ConnectionTest, AClientCanCallOnlyItsOwnEntities) {
    logIn();
    RawPeer peer;
    ASSERT_TRUE(peer.login(srv->port(), "u-mal", "pw", "Mal"));
    // The other player's avatar, as if it were the peer's own.
    peer.cellCall(player()->id, "updateUserName", server::Writer{}.blob("Hacked"));
    peer.cellCall(player()->id, "addGoldMoney", server::Writer{}.str("500"));
    peer.baseCall(player()->id, "Avatar", "sendChatMsg", server::Writer{}.blob("[Ann]say:  not me"));
    peer.cellCall(peer.avatarEid, "addGoldMoney", server::Writer{}.str("7"));
    ASSERT_TRUE(peer.await(msg::Client_onUpdatePropertys));
    stillServed();
    EXPECT_EQ(prop("name").toString(), "Ann");
    EXPECT_EQ(prop("goldMoney").toString(), "0");
    EXPECT_EQ(lastCall("Avatar.onSendChatMsg"), nullptr);
}

TEST_F(ConnectionTest, AClientThatStopsReadingIsDroppedAndTheRoomGoesOn) {
    logIn();
    player()->baseCall("wantEnterPvpFreeRoom", {});
    ASSERT_TRUE(pumpUntil([&] { return client->spaceResPath == "spaces/gameMap"; }));
    RawPeer stuck;
    ASSERT_TRUE(stuck.login(srv->port(), "u-stuck", "pw", "Stuck"));
    stuck.smallReceiveBuffer();
    stuck.enterRoom();
    ASSERT_TRUE(serverUntil([](server::Baseapp& b) { return b.roomSize() == 2; }));
    // The game's player moves on and on, and the stuck one never reads what that sends it.
    bool dropped = false;
    for (int i = 0; i < 20000 && !dropped; ++i) {
        player()->cellCall("updatePlayerExtInfo", {0.5, 0.5, 3.0, static_cast<double>(i)});
        if (i % 20 == 0) turn();
        if (i % 500 == 0) {
            dropped = srv->call([](server::Baseapp& b) { return b.roomSize() == 1; });
        }
    }
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.roomSize() == 1 && b.sessionCount() == 1; }));
    stillServed();
}

}  // namespace
