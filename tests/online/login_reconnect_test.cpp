// The game server goes away in the middle of an online match: the game plays on, and once the
// server is back the log-in manager gets the player in again by itself.
#include "game_process.hpp"

#include <memory>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Process;

struct ServerLost : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bl-lost-" + std::to_string(::getpid()));
    int port = testing_support::freePort();
    std::unique_ptr<Process> server, game;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
        startServer();
        game = std::make_unique<Process>(
            std::vector<std::string>{testing_support::buildProgram("playtest"), "--data-dir",
                                     (dir / "game").string(), "--server", "127.0.0.1:" + std::to_string(port),
                                     "--realtime", "--seed", "41"},
            true, (dir / "game.log").string());
        ASSERT_TRUE(game->running());
    }
    void TearDown() override {
        game.reset();
        server.reset();
        if (!HasFailure()) fs::remove_all(dir);
    }
    void startServer() {
        server = std::make_unique<Process>(
            std::vector<std::string>{testing_support::buildProgram("brackenloop-server"), "--port",
                                     std::to_string(port), "--data-dir", (dir / "server").string()},
            false, (dir / "server.log").string());
        ASSERT_TRUE(server->running());
    }
    std::string scene() { return game->run("state")["scene"]; }
    bool enter(const std::string& button, const std::string& where, int tries) {
        for (int i = 0; i < tries; ++i) {
            if (scene() == "main") game->run("tap " + button);
            game->run("wait 0.5");
            if (scene() == where) return true;
        }
        return false;
    }
};

TEST_F(ServerLost, TheMatchGoesOnAndTheGameLogsInAgainWhenTheServerIsBack) {
    ASSERT_TRUE(enter("jumpPvpFreeMode", "fight", 30));
    game->run("wait 1");
    server->stop(SIGKILL);

    // The match goes on without its server; the player steers on until the snake runs into the edge.
    game->run("key Right down");
    for (int i = 0; i < 120 && scene() == "fight"; ++i) {
        const json state = game->run("state");
        if (std::find(state["buttons"].begin(), state["buttons"].end(), "clickGiveUpButton") !=
            state["buttons"].end())
            game->run("tap clickGiveUpButton");
        game->run("wait 0.25");
    }
    game->run("key Right up");
    // The lost connection is logged; the game answers and shows its result.
    EXPECT_EQ(scene(), "gameOver");
    for (int i = 0; i < 8 && scene() != "main"; ++i) {
        game->run("tap closeRewardButton");
        game->run("tap jumpBackMain");
        game->run("wait 0.5");
    }
    ASSERT_EQ(scene(), "main");
    // Chat needs a finished log-in, and there is none now.
    game->run("tap jumpChat");
    game->run("wait 0.5");
    EXPECT_EQ(scene(), "main");

    // Back: within a minute and a half the next attempts get the player in.
    startServer();
    EXPECT_TRUE(enter("jumpChat", "chat", 180));
}

}  // namespace
