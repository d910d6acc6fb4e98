// The game-server client in the real game: the first scene makes it once for the whole run, with
// its rings at 64 KiB and its cache in the data folder, and drains its out events every physics
// step; it is gone again, threads and all, when the game ends.
#include "engine/scene/runtime.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "playtest/game_session.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(NetRoad, TheFirstSceneHoldsTheClientAndDrainsItsEvents) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("brackenloop-net-{}", ::getpid());
    fs::remove_all(dir);
    {
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 3;
        settings.server = app::ServerMode::None;
        settings.clientAccount = "moss";
        std::string error;
        auto game = playtest::GameSession::create(settings, &error);
        ASSERT_TRUE(game) << error;
        ASSERT_TRUE(game->answer("wait 0.1"));
        Net::NetApp* client = Net::NetApp::app;
        ASSERT_TRUE(client);
        EXPECT_EQ(client->getInitArgs().SEND_BUFFER_MAX, 64u * 1024);
        EXPECT_EQ(client->getInitArgs().RECV_BUFFER_MAX, 64u * 1024);
        EXPECT_TRUE(client->getInitArgs().isMultiThreads);
        EXPECT_EQ(client->getInitArgs().persistentDataPath, dir.string());
        // Without a server of its own the client stays on this machine.
        EXPECT_EQ(client->getInitArgs().ip, "127.0.0.1");
        EXPECT_EQ(client->username, "moss");
        EXPECT_EQ(client->password, "860274");

        int heard = 0;
        struct {
        } listener;
        Net::Event::registerOut("onConnectStatus", &listener, "onConnectStatus", [&](bool) { ++heard; });
        Net::Event::fireOut("onConnectStatus", {true});
        ASSERT_TRUE(game->answer("wait 0.1"));
        EXPECT_EQ(heard, 1);
        Net::Event::deregisterOut(&listener);
    }
    EXPECT_FALSE(Net::NetApp::app.get());
    fs::remove_all(dir);
}

}  // namespace
