// What a player has is still there when the server comes back on the same data.
#include "server_fixture.hpp"

#include <filesystem>

using namespace testing_support::local_server;

namespace {

// Runs the server on a database file instead of the fixture's default, changes a player, replaces
// the server and reads the player back after a new log-in.
class RestartTest : public ServerFixture {
protected:
    server::ServerOptions options() override {
        server::ServerOptions o = ServerFixture::options();
        o.database = file.string();
        return o;
    }
    void TearDown() override {
        ServerFixture::TearDown();
        // The file goes last, after the base fixture's own teardown.
        std::filesystem::remove(file);
    }
    // The process id keeps test processes that run side by side off each other's file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bl-restart-" + std::to_string(::getpid()) + ".db");
};

TEST_F(RestartTest, CoinsSkinsNameAndRecordsOutliveTheServer) {
    logIn();
    player()->cellCall("addGoldMoney", {std::string("130")});
    player()->cellCall("buySkin", {std::string("baXiGouGou")});
    player()->cellCall("setUseSkin", {std::string("baXiGouGou")});
    player()->cellCall("updateUserName", {std::string("Moss")});
    player()->cellCall("sendUserRecord", {std::string("pvpFreeKill"), std::int32_t{4}});
    ASSERT_TRUE(pumpUntil(
        [&] { return prop("maxPvpFreeKill").toString() == "4" && prop("name").toString() == "Moss"; }));

    client.reset();
    // The old server is destroyed before startServer() opens the same file again.
    srv.reset();
    Net::NetApp::resetMessages();
    calls().clear();
    startServer();
    logIn();
    // 130 coins added less 100 for the skin leaves 30.
    EXPECT_EQ(prop("goldMoney").toString(), "30");
    EXPECT_EQ(prop("useSkin").toString(), "baXiGouGou");
    EXPECT_EQ(prop("hadSkinListJson").toString(), R"(["red","baXiGouGou"])");
    EXPECT_EQ(prop("name").toString(), "Moss");
    EXPECT_EQ(prop("maxPvpFreeKill").toString(), "4");
}

}  // namespace
