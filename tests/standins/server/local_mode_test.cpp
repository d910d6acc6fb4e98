// The game's own server under `--server local`: on this machine only, on another port when the
// usual one is taken, with the client pointed at it and no protocol cache left behind.
#include "raw_peer.hpp"

#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "playtest/game_session.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace msg = server::msg;

// Holds the usual port, when nobody else on this machine does already.
struct PortHolder {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    PortHolder() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(20013);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~PortHolder() {
        if (fd >= 0) ::close(fd);
    }
};

std::set<std::string> filesUnder(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& f : fs::recursive_directory_iterator(dir))
        out.insert(fs::relative(f.path(), dir).string());
    return out;
}

TEST(LocalMode, TheGameStartsItsOwnServerAndLeavesNoCacheBehind) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("brackenloop-local-{}", ::getpid());
    fs::remove_all(dir);
    PortHolder usual;
    std::set<std::string> afterFirst;
    for (int run = 0; run < 2; ++run) {
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 5;
        settings.server = app::ServerMode::Local;
        // Frames at the real clock's pace: unpaced, a fast build runs a minute of game time in a
        // blink, and the game's own log-in manager begins a new attempt each game minute, over
        // the one this test is waiting for.
        settings.realtime = true;
        std::string error;
        auto game = playtest::GameSession::create(settings, &error);
        ASSERT_TRUE(game) << error;
        ASSERT_TRUE(game->answer("wait 0.1"));
        Net::NetApp* client = Net::NetApp::app;
        ASSERT_TRUE(client);
        EXPECT_EQ(client->getInitArgs().ip, "127.0.0.1");
        if (usual.fd >= 0) {
            EXPECT_NE(client->getInitArgs().port, 20013);
        }
        EXPECT_TRUE(client->getInitArgs().persistentDataPath.empty());

        // A server answers there, over TCP.
        testing_support::RawPeer peer;
        ASSERT_TRUE(
            peer.login(static_cast<std::uint16_t>(client->getInitArgs().port), "u-local", "pw", "Local"));
        // And the game's own client logs in to it, up to its proxy on the baseapp. The client's
        // state is its network thread's; the news of the proxy reaches this thread as an event.
        struct Owner {
        } owner;
        bool proxy = false;
        Net::Event::registerOut("onLoginSuccessfully", &owner, "proxy",
                                [&](std::uint64_t, std::int32_t, Net::Entity*) { proxy = true; });
        Net::Event::fireIn("login", {std::string("u-game"), std::string("135790"), Net::Value::Bytes{}});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!proxy && std::chrono::steady_clock::now() < deadline) ASSERT_TRUE(game->answer("wait 0.1"));
        EXPECT_TRUE(proxy);
        Net::Event::deregisterOut(&owner);
        game.reset();
        if (run == 0)
            afterFirst = filesUnder(dir);
        else
            EXPECT_EQ(filesUnder(dir), afterFirst);
    }
    for (const std::string& f : afterFirst) {
        EXPECT_EQ(f.find("clientMessages"), std::string::npos) << f;
        EXPECT_EQ(f.find("protocol.digest"), std::string::npos) << f;
    }
    fs::remove_all(dir);
}

}  // namespace
