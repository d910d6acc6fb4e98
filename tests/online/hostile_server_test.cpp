// The real game against a game server that hands it what no well-behaved one would: names and chat
// lines that are no UTF-8, and a snake length far past anything the rules can grow. The server is
// the game's own, run as a program beside the game; a second client of the test's own puts the bad
// bytes into it, byte for byte, as a player with a broken client could.
#include "game_process.hpp"

#include "../standins/server/raw_peer.hpp"

#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Process;
using testing_support::RawPeer;

// The account the game logs in with is its device's identifier; the test gives it one, so that
// it can make that account's avatar first, with a name of its own choosing.
constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
constexpr const char* kGamePassword = "135790";
const std::string kBadName = "Vi\xFFper";
const std::string kShownName = "Vi\xEF\xBF\xBDper";

struct HostileServer : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bl-hostile-" + std::to_string(::getpid()));
    int port = testing_support::freePort();
    std::unique_ptr<Process> server;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
        fs::create_directories(dir / "game");
        std::ofstream(dir / "game" / "device-id") << kDeviceId;
        server = std::make_unique<Process>(
            std::vector<std::string>{testing_support::buildProgram("brackenloop-server"), "--port",
                                     std::to_string(port), "--data-dir", (dir / "server").string()},
            false, (dir / "server.log").string());
        ASSERT_TRUE(server->running());
    }
    void TearDown() override {
        server.reset();
        if (!HasFailure()) fs::remove_all(dir);
    }

    // The server takes connections a moment after it starts.
    bool logIn(RawPeer& peer, const std::string& account, const std::string& password,
               const std::string& name) {
        for (int i = 0; i < 50; ++i) {
            if (peer.login(static_cast<std::uint16_t>(port), account, password, name)) return true;
            ::usleep(100000);
        }
        return false;
    }
    static void say(RawPeer& peer, const std::string& text) {
        peer.baseCall(peer.avatarEid, "Avatar", "sendChatMsg", server::Writer{}.blob("[x]say:  " + text));
    }

    std::unique_ptr<Process> startGame(const std::string& serverOption, const std::string& log) {
        std::vector<std::string> argv{testing_support::buildProgram("playtest"),
                                      "--data-dir",
                                      (dir / "game").string(),
                                      "--server",
                                      serverOption,
                                      "--seed",
                                      "5"};
        if (serverOption != "none") argv.push_back("--realtime");
        auto game = std::make_unique<Process>(argv, true, (dir / log).string());
        EXPECT_TRUE(game->running());
        return game;
    }
    static bool shows(const json& state, const std::string& text) {
        for (const json& t : state["texts"])
            if (t.get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
    // Runs the game until it shows that text, for at most `seconds`. Every frame must run whole: the
    // driver answers a frame that threw as a failed command.
    static bool waitToShow(Process& g, const std::string& text, float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) {
            if (shows(g.run("state"), text)) return true;
            const json answer = g.run("wait 0.25");
            EXPECT_TRUE(answer["ok"]) << answer.dump();
        }
        return shows(g.run("state"), text);
    }
    // A screen that needs the log-in, as soon as the log-in lets the game in.
    static bool enter(Process& g, const std::string& button, const std::string& where) {
        for (int i = 0; i < 80; ++i) {
            if (g.run("state")["scene"] == "main") g.run("tap " + button);
            g.run("wait 0.25");
            if (g.run("state")["scene"] == where) return true;
        }
        return false;
    }
    std::string logOf(const std::string& log) const {
        std::ifstream in(dir / log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(HostileServer, TextThatIsNoUtf8IsShownWithTheReplacementMarkAndKept) {
    // The game's own avatar, a chat line and a record under the bad name, before the game comes.
    {
        RawPeer peer;
        ASSERT_TRUE(logIn(peer, kDeviceId, kGamePassword, kBadName));
        say(peer, "hi \xFE there");
        peer.cellCall(peer.avatarEid, "sendUserRecord", server::Writer{}.str("classicLength").i32(4321));
        peer.baseCall(peer.avatarEid, "Avatar", "reqChatHistory");
        ASSERT_TRUE(peer.awaitCall("Avatar", "onReqChatHistory"));
    }
    RawPeer other;
    ASSERT_TRUE(logIn(other, "u-hostile", "pw", "Bad\xC0guy"));

    auto game = startGame("127.0.0.1:" + std::to_string(port), "game.log");
    // The history and a line said while the player reads.
    ASSERT_TRUE(enter(*game, "jumpChat", "chat"));
    EXPECT_TRUE(waitToShow(*game, "hi \xEF\xBF\xBD there", 5));
    say(other, "and \xFF\xFF again");
    EXPECT_TRUE(waitToShow(*game, "and \xEF\xBF\xBD\xEF\xBF\xBD again", 5));
    EXPECT_TRUE(shows(game->run("state"), kShownName));
    game->run("tap jumpBackMain");
    // The rank list has the bad name in a row.
    ASSERT_TRUE(enter(*game, "achievement", "rank"));
    EXPECT_TRUE(waitToShow(*game, kShownName, 5));
    game->run("tap jumpBackMain");
    ASSERT_TRUE(enter(*game, "jumpName", "name"));
    EXPECT_TRUE(waitToShow(*game, kShownName, 3));
    EXPECT_TRUE(game->run("state")["errors"].empty()) << game->run("state")["errors"].dump();
    game->stop();
    EXPECT_TRUE(WIFEXITED(game->waitStatus()) && WEXITSTATUS(game->waitStatus()) == 0) << game->waitStatus();

    // Started again without a server, the game still has the name it was given.
    game = startGame("none", "again.log");
    game->run("wait 0.5");
    ASSERT_TRUE(enter(*game, "jumpName", "name"));
    EXPECT_TRUE(shows(game->run("state"), kShownName)) << game->run("state").dump();
    game->stop();
    EXPECT_TRUE(WIFEXITED(game->waitStatus()) && WEXITSTATUS(game->waitStatus()) == 0);
}

TEST_F(HostileServer, ASnakeLengthPastWhatTheRulesReachIsCutToTheMost) {
    auto game = startGame("127.0.0.1:" + std::to_string(port), "game.log");
    ASSERT_TRUE(enter(*game, "jumpPvpFreeMode", "fight"));
    RawPeer a, b;
    ASSERT_TRUE(logIn(a, "u-long", "pw", "Longest"));
    ASSERT_TRUE(logIn(b, "u-longer", "pw", "Longer"));
    const auto report = [](RawPeer& peer, std::int32_t len) {
        peer.cellCall(peer.avatarEid, "updatePlayerLen", server::Writer{}.i32(len));
    };
    // The match's ranking shows each snake's length as the game took it; a length within bounds
    // tells when the game has taken everything its avatar sent before it.
    const auto shown = [&](const std::string& length) { return waitToShow(*game, length, 5); };
    for (RawPeer* peer : {&a, &b}) {
        peer->enterRoom();
        peer->sendPosition(1, 1);
    }
    report(a, 30001);
    report(b, 20001);
    ASSERT_TRUE(shown("30001") && shown("20001")) << game->run("state").dump();
    const auto warnings = [&](const RawPeer& peer) {
        const std::string log = logOf("game.log");
        const std::string tag =
            "from the server is cut to 100000 (avatar " + std::to_string(peer.avatarEid) + ")";
        int n = 0;
        for (auto at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) ++n;
        return n;
    };

    // Two avatars cut in turns, each with a length that keeps rising, up to as much as the server
    // lets through in one report: one warning each.
    for (const std::int32_t len : {200000, 500000, 1000000}) {
        report(a, len);
        report(b, len);
    }
    ASSERT_TRUE(shown("100000")) << game->run("state").dump();
    EXPECT_FALSE(shows(game->run("state"), "1000000"));
    report(a, 70001);
    report(b, 60001);
    ASSERT_TRUE(shown("70001") && shown("60001")) << game->run("state").dump();
    EXPECT_EQ(warnings(a), 1);
    EXPECT_EQ(warnings(b), 1);
    EXPECT_NE(logOf("game.log").find("a snake length of 200000 from the server is cut to 100000"),
              std::string::npos);

    // Back within bounds and out again: a new warning for that avatar alone.
    report(a, 1000000);
    ASSERT_TRUE(shown("100000")) << game->run("state").dump();
    EXPECT_EQ(warnings(a), 2);
    EXPECT_EQ(warnings(b), 1);
    game->stop();
    EXPECT_TRUE(WIFEXITED(game->waitStatus()) && WEXITSTATUS(game->waitStatus()) == 0);
}

}  // namespace
