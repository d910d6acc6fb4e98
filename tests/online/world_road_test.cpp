// Two games on one game server, each in a process of its own as two players would run them: they
// chat, meet in the online room, see each other move, and one of them is credited with the other.
#include "game_process.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>

#include <cstdio>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Process;

struct TwoGames : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bl-two-" + std::to_string(::getpid()));
    int port = testing_support::freePort();
    std::unique_ptr<Process> server;
    std::array<std::unique_ptr<Process>, 2> games;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
        server = std::make_unique<Process>(
            std::vector<std::string>{testing_support::buildProgram("brackenloop-server"), "--port",
                                     std::to_string(port), "--data-dir", (dir / "server").string()},
            false, (dir / "server.log").string());
        ASSERT_TRUE(server->running());
        for (int i = 0; i < 2; ++i) {
            const std::string name = "game" + std::to_string(i);
            games[i] = std::make_unique<Process>(
                std::vector<std::string>{testing_support::buildProgram("playtest"), "--data-dir",
                                         (dir / name).string(), "--server",
                                         "127.0.0.1:" + std::to_string(port), "--realtime", "--seed",
                                         std::to_string(31 + i)},
                true, (dir / (name + ".log")).string());
            ASSERT_TRUE(games[i]->running());
        }
    }
    void TearDown() override {
        for (auto& g : games) g.reset();
        server.reset();
        if (!HasFailure()) fs::remove_all(dir);
    }

    Process& a() { return *games[0]; }
    Process& b() { return *games[1]; }
    void both(const std::string& command) {
        for (auto& g : games) g->run(command);
    }
    static bool has(const json& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    static std::string scene(Process& g) { return g.run("state")["scene"]; }
    static std::optional<glm::vec2> head(Process& g, const std::string& tag) {
        const json o = g.run("objects " + tag)["objects"];
        if (o.empty()) return std::nullopt;
        return glm::vec2(o[0]["position"][0].get<float>(), o[0]["position"][1].get<float>());
    }
    // Holds one arrow key, letting go of the one held before.
    static void hold(Process& g, std::string& held, const std::string& key) {
        if (key == held) return;
        if (!held.empty()) g.run("key " + held + " up");
        g.run("key " + key + " down");
        held = key;
    }
    static std::string towards(glm::vec2 d) {
        if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? "Right" : "Left";
        return d.y > 0 ? "Up" : "Down";
    }
    // A screen that needs the log-in, as soon as the log-in lets the game in.
    static bool enter(Process& g, const std::string& button, const std::string& where) {
        for (int i = 0; i < 60; ++i) {
            if (scene(g) == "main") g.run("tap " + button);
            g.run("wait 0.25");
            if (scene(g) == where) return true;
        }
        return false;
    }
    static bool enterRoom(Process& g) { return enter(g, "jumpPvpFreeMode", "fight"); }
    static int killsShown(Process& g) {
        // The match's counters: length, kills, coins, in that order.
        const json texts = g.run("state")["texts"];
        return texts.size() > 1 ? std::stoi(texts[1].get<std::string>()) : -1;
    }
};

TEST_F(TwoGames, TheyChatMeetMoveAndOneIsCreditedWithTheOther) {
    // Chat first, once both are logged in.
    ASSERT_TRUE(enter(a(), "jumpChat", "chat"));
    ASSERT_TRUE(enter(b(), "jumpChat", "chat"));
    both("wait 0.5");
    ASSERT_TRUE(a().run("tap input")["ok"]);
    ASSERT_TRUE(a().run("type hello from the bracken")["ok"]);
    ASSERT_TRUE(a().run("tap clickSendChatMsg")["ok"]);
    bool heard = false;
    for (int i = 0; i < 20 && !heard; ++i) {
        both("wait 0.25");
        const json state = b().run("state");
        for (const json& t : state["texts"])
            if (t.get<std::string>().find("hello from the bracken") != std::string::npos) heard = true;
    }
    EXPECT_TRUE(heard);
    for (auto& g : games) g->run("tap jumpBackMain");
    both("wait 1");

    // The room: each sees the other.
    ASSERT_TRUE(enterRoom(a()));
    ASSERT_TRUE(enterRoom(b()));
    bool seen = false;
    for (int i = 0; i < 40 && !seen; ++i) {
        both("wait 0.25");
        seen = head(a(), "OtherPlayer") && head(b(), "OtherPlayer");
    }
    ASSERT_TRUE(seen);

    // A walks a small square; B sees it move and steers into the body it leaves behind.
    const std::array<const char*, 4> square = {"Up", "Right", "Down", "Left"};
    std::string heldA, heldB;
    std::deque<glm::vec2> trail;
    std::optional<glm::vec2> firstSeen;
    float moved = 0;
    for (int step = 0; step < 400 && scene(b()) == "fight" && scene(a()) == "fight"; ++step) {
        hold(a(), heldA, square[(step / 8) % 4]);
        const auto me = head(b(), "Player");
        const auto other = head(b(), "OtherPlayer");
        if (me && other) {
            if (!firstSeen) firstSeen = other;
            moved = std::max(moved, glm::distance(*firstSeen, *other));
            trail.push_back(*other);
            if (trail.size() > 6) trail.pop_front();
            hold(b(), heldB, towards(trail.front() - *me));
        }
        both("wait 0.1");
    }
    EXPECT_GT(moved, 1.0f);
    // Whoever ran into the other lost; the other is credited with the kill.
    const bool aLost = scene(a()) != "fight";
    Process& winner = aLost ? b() : a();
    bool credited = false;
    for (int i = 0; i < 20 && !credited; ++i) {
        both("wait 0.25");
        credited = scene(winner) == "fight" && killsShown(winner) >= 1;
    }
    EXPECT_TRUE(credited) << winner.run("state").dump();
}

}  // namespace
