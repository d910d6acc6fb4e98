// Played without a server, the log-in manager never starts an attempt, the online room and chat
// say the server is not reached, and the offline modes play from start to result.
#include "online_game.hpp"

#include "netclient/event.hpp"

#include <gtest/gtest.h>

namespace {

struct NoServer : testing_support::OnlineGame {
    int logins = 0;
    int listener = 0;
    void SetUp() override {
        startGame(offline(51));
        Net::Event::registerIn("login", &listener, "login", [this](const Net::Event::Args&) { ++logins; });
    }
    void TearDown() override {
        Net::Event::deregisterIn(&listener);
        OnlineGame::TearDown();
    }
};

TEST_F(NoServer, NoLogInIsTriedAndTheOnlineScreensSaySo) {
    run("wait 5");
    Net::Event::processInEvents();
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(Login::bLoginFinished.get());
    for (const char* button : {"jumpPvpFreeMode", "jumpChat"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ok(std::string("tap ") + button));
        run("wait 0.3");
        const auto state = run("state");
        EXPECT_EQ(state["scene"], "main");
        EXPECT_TRUE(has(state["texts"], "Connecting to server, please try again later"));
    }
}

TEST_F(NoServer, EveryOfflineModePlaysToItsResult) {
    for (const char* button : {"jumpClassicMode", "jumpLimitMode"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ok(std::string("tap ") + button));
        ASSERT_TRUE(waitForScene("fight", 3));
        run("wait 0.5");
        playUntilTheMatchEnds("Left");
        ASSERT_EQ(run("state")["scene"], "gameOver");
        ASSERT_TRUE(ok("tap jumpBackMain"));
        ASSERT_TRUE(waitForScene("main", 3));
    }
}

}  // namespace
