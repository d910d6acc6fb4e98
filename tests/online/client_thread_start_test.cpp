// A game whose client thread cannot be started, as in a process out of threads: the client runs
// its steps on the main thread instead, and the player still logs in.
#include "../netclient/log_capture.hpp"
#include "online_game.hpp"

#include "netclient/net_app.hpp"
#include "netclient/net_app_thread.hpp"
#include "netclient/thread_start.hpp"

#include <gtest/gtest.h>

#include <system_error>

namespace {

struct NoClientThread : testing_support::OnlineGame {
    void TearDown() override {
        Net::ThreadStart::beforeStart = nullptr;
        OnlineGame::TearDown();
    }
};

TEST_F(NoClientThread, TheClientStepsOnTheMainThreadAndTheLogInWorks) {
    testing_support::LogCapture log;
    startGame(online(17));
    // Set once the game is made, as making it resets every class-wide value; the client starts
    // with the first frame.
    Net::ThreadStart::beforeStart = [](Net::ThreadStart::Kind kind) {
        if (kind == Net::ThreadStart::Kind::Client)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    ASSERT_TRUE(loggedIn()) << "never logged in";
    EXPECT_EQ(log.count(engine::LogKind::Error, "the client thread could not start"), 1);
    ASSERT_NE(Net::NetApp::app.get(), nullptr);
    EXPECT_EQ(dynamic_cast<Net::NetAppThread*>(Net::NetApp::app.get()), nullptr);
}

}  // namespace
