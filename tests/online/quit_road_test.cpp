// Quitting while the network is stuck: a game server that takes the connection and never says a
// word, a rank service that never replies, a host-name lookup that never answers. Closing the game
// (the end of its input, as closing the window) or SIGTERM must end it within 6 s all the same,
// with the profile on disk.
#include "../tools/offline_game.hpp"
#include "game_process.hpp"

#include "engine/storage/storage.hpp"
#include "netclient/network_interface.hpp"
#include "online/login.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kQuitBound = 6;

// A loopback port whose connections the kernel completes and nobody ever reads or answers.
struct SilentPort {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentPort() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(fd); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct QuitWithSilentServers : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bl-quit-" + std::to_string(::getpid()));
    SilentPort server, rankService;
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
};

// The game has connected to a server that never answers its hello, and the rank screen's web button
// has a request out to a service that never replies, when the player quits.
TEST_F(QuitWithSilentServers, TheGameEndsInTimeWithItsProfileSaved) {
    struct Case {
        const char* how;
        int signal;  // 0: the end of its input, as closing the window
    };
    for (const Case& c : {Case{"closed", 0}, Case{"SIGTERM", SIGTERM}}) {
        const fs::path data = dir / c.how;
        fs::remove_all(data);
        fs::create_directories(dir);
        testing_support::Process game(
            {testing_support::buildProgram("playtest"), "--data-dir", data.string(), "--server",
             server.address(), "--rank-service", rankService.address(), "--adverts", "none", "--seed", "3"},
            true, (dir / (std::string(c.how) + ".log")).string());
        ASSERT_TRUE(game.running());
        game.run("wait 1");
        game.run("tap achievement");
        game.run("wait 0.7");
        ASSERT_EQ(game.run("state")["scene"], "rank") << c.how;
        ASSERT_TRUE(game.run("tap testGetRank")["ok"]) << c.how;
        game.run("wait 0.2");

        const auto start = Clock::now();
        int status = -1;
        ASSERT_TRUE(game.endWithin(kQuitBound, status, c.signal)) << c.how << ": still running after 6 s";
        const double took = secondsSince(start);
        std::printf("quit (%s) with a silent game server and rank service: %.2f s\n", c.how, took);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.how << ": status " << status;
        EXPECT_TRUE(fs::exists(data / engine::Storage::kProfileFile)) << c.how << ": no profile";
    }
}

// A step of the logged-in client that never ends, as one stuck on a network that will not answer:
// the quit gives the client thread up after 5 s and the game still ends in time, with status 0 and
// its profile saved. The step could come free only while the process exits; nothing of the game may
// be touched then, which a sanitizer build would report in the log.
TEST_F(QuitWithSilentServers, AClientStepThatNeverEndsIsLeftBehind) {
    const fs::path data = dir / "stuck";
    fs::create_directories(dir);
    const fs::path logFile = dir / "stuck.log";
    testing_support::Process game({testing_support::buildProgram("playtest"), "--data-dir", data.string(),
                                   "--server", "local", "--realtime", "--adverts", "none", "--seed", "5"},
                                  true, logFile.string());
    ASSERT_TRUE(game.running());
    // The chat opens only once the log-in has let the game in.
    bool chat = false;
    for (int i = 0; i < 60 && !chat; ++i) {
        if (game.run("state")["scene"] == "main") game.run("tap jumpChat");
        game.run("wait 0.25");
        chat = game.run("state")["scene"] == "chat";
    }
    ASSERT_TRUE(chat) << "never logged in";
    ASSERT_TRUE(game.run("holdclientstep")["ok"]);
    game.run("wait 0.5");

    const auto start = Clock::now();
    int status = -1;
    ASSERT_TRUE(game.endWithin(kQuitBound, status)) << "still running after 6 s";
    std::printf("quit with a client step that never ends: %.2f s\n", secondsSince(start));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(fs::exists(data / engine::Storage::kProfileFile));
    std::ifstream in(logFile);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("did not stop within 5 s"), std::string::npos) << "the step was not held";
    const std::size_t report = log.find("Sanitizer");
    EXPECT_EQ(report, std::string::npos) << log.substr(report > 300 ? report - 300 : 0, 3000);
}

// A lookup that never answers, as a name server that has gone quiet: the game's quit does not wait
// for it. The lookup is let go at the end, so that it ends before the test does.
struct QuitDuringALookup : testing_support::OfflineGame {
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
    std::shared_ptr<std::condition_variable> released = std::make_shared<std::condition_variable>();
    std::shared_ptr<bool> letGo = std::make_shared<bool>(false), asked = std::make_shared<bool>(false);

    void SetUp() override {
        Net::NetworkInterface::setResolver([lock = lock, released = released, letGo = letGo, asked = asked](
                                               const std::string&, std::string&, std::string& error) {
            std::unique_lock guard(*lock);
            *asked = true;
            released->wait(guard, [&] { return *letGo; });
            error = "no answer";
            return false;
        });
    }
    void TearDown() override {
        Net::NetworkInterface::setResolver({});
        {
            std::lock_guard guard(*lock);
            *letGo = true;
        }
        released->notify_all();
        OfflineGame::TearDown();
    }
    bool lookupAsked() {
        std::lock_guard guard(*lock);
        return *asked;
    }
};

TEST_F(QuitDuringALookup, TheGameEndsInTimeWithItsProfileSaved) {
    app::Settings settings = offline(3);
    settings.server = app::ServerMode::Remote;
    settings.serverHost = "game.server.invalid";
    settings.serverPort = SilentPort().port;
    settings.adverts = app::AdvertMode::None;
    settings.realtime = true;
    startGame(settings);
    for (int i = 0; i < 100 && !lookupAsked(); ++i) run("wait 0.1");
    ASSERT_TRUE(lookupAsked()) << "the game never looked the server's name up";
    run("wait 0.5");

    const auto start = Clock::now();
    ok("quit");
    game.reset();
    const double took = secondsSince(start);
    std::printf("quit during a host-name lookup that never answers: %.2f s\n", took);
    EXPECT_LT(took, kQuitBound);
    EXPECT_TRUE(fs::exists(dir / engine::Storage::kProfileFile));
}

}  // namespace
