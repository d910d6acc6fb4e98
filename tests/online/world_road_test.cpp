// Two games on one game server, each in a process of its own as two players would run them: they
// chat, meet in the online room, see each other move, and one of them is credited with the other.
#include "game_process.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cmath>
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
    // The kills the game credits the player with: the match's counters (length, kills, coins)
    // while it plays, the result's line after it.
    static int killsShown(Process& g) {
        const json state = g.run("state");
        const json& texts = state["texts"];
        if (state["scene"] == "fight") return texts.size() > 1 ? std::stoi(texts[1].get<std::string>()) : -1;
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == "Kill") return std::stoi(texts[i + 1].get<std::string>());
        return -1;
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

    // A walks a small square where it is, and B sees it move; B comes near and walks a square of
    // its own.
    const std::array<const char*, 4> square = {"Up", "Right", "Down", "Left"};
    std::string heldA, heldB;
    std::optional<glm::vec2> firstSeen;
    float moved = 0;
    bool near = false;
    for (int step = 0;
         step < 300 && !(near && moved > 1.0f) && scene(a()) == "fight" && scene(b()) == "fight"; ++step) {
        hold(a(), heldA, square[(step / 8) % 4]);
        const auto me = head(b(), "Player");
        const auto other = head(b(), "OtherPlayer");
        if (me && other) {
            if (!firstSeen) firstSeen = other;
            moved = std::max(moved, glm::distance(*firstSeen, *other));
            near = glm::distance(*me, *other) < 5.0f;
            hold(b(), heldB, near ? square[(step / 8) % 4] : towards(*other - *me));
        }
        both("wait 0.1");
    }
    ASSERT_TRUE(near);

    // Then A runs straight for the middle of the arena, and B crosses its body just behind its
    // head: B takes its place two units off to one side of A's line, about level with A's head,
    // and from there runs straight across the line, so the two heads never meet and exactly one of
    // them is killed. Running alongside A's body would not do: a head that slides with a segment
    // it already touches meets no new segment, and B's first touch may come inside its spawn
    // shield. A crossing that does not count is made again from the other side. Each step looks at
    // where the snakes are, so the steering does not depend on how fast either game gets frames.
    const auto startA = head(a(), "Player");
    ASSERT_TRUE(startA);
    const float d = startA->x > 0 ? -1.0f : 1.0f;
    const char* forward = d > 0 ? "Right" : "Left";
    const char* backward = d > 0 ? "Left" : "Right";
    hold(a(), heldA, forward);
    b().run("key Space down");
    float crossingFrom = 0;  // the side of A's line B is crossing from, 1 or -1; 0 while it is not
    auto fightOver = [&] {
        return scene(a()) != "fight" || scene(b()) != "fight" ||
               has(b().run("state")["buttons"], "clickGiveUpButton");
    };
    for (int step = 0; step < 200 && !fightOver(); ++step) {
        const auto me = head(b(), "Player");
        const auto other = head(b(), "OtherPlayer");
        if (me && other) {
            const float along = (me->x - other->x) * d;  // above 0: ahead of A's head
            const float offset = me->y - other->y;
            const char* away = offset >= 0 ? "Up" : "Down";
            const char* toLine = offset >= 0 ? "Down" : "Up";
            // A's body is short, so B starts across about level with A's head: while it runs the
            // two units to the line at twice A's speed, A's head moves on by about one unit.
            if (crossingFrom != 0 && offset * crossingFrom < -1.0f) crossingFrom = 0;
            if (crossingFrom == 0 && std::abs(offset) >= 1.5f && std::abs(offset) <= 2.5f && along >= -0.1f &&
                along <= 0.5f)
                crossingFrom = offset >= 0 ? 1.0f : -1.0f;
            if (crossingFrom != 0)
                hold(b(), heldB, crossingFrom > 0 ? "Down" : "Up");
            else if (std::abs(offset) < 1.5f)
                hold(b(), heldB, away);
            else if (std::abs(offset) > 2.5f)
                hold(b(), heldB, toLine);
            else
                hold(b(), heldB, along > 0.5f ? backward : forward);
        }
        both("wait 0.1");
    }
    b().run("key Space up");
    EXPECT_GT(moved, 1.0f);
    // Whoever ran into the other lost, and gives up the relive it is offered; the other is
    // credited with the kill.
    for (auto& g : games)
        if (has(g->run("state")["buttons"], "clickGiveUpButton")) g->run("tap clickGiveUpButton");
    bool lost = false, credited = false;
    for (int i = 0; i < 20 && !(lost && credited); ++i) {
        both("wait 0.25");
        lost = scene(a()) != "fight" || scene(b()) != "fight";
        credited = killsShown(a()) >= 1 || killsShown(b()) >= 1;
    }
    EXPECT_TRUE(lost);
    EXPECT_TRUE(credited) << a().run("state").dump() << b().run("state").dump();
}

}  // namespace
