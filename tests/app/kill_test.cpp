// A game killed at any moment loses nothing it had stored. A child process plays the real game
// from the menu (matches, planes bought and merged, rubies, whatever the menu leads to) and, after
// each round of play, says what the data folder then holds; a clock of its own kills it at a
// random moment, in a frame, in a write or while the game is still starting. After every kill the
// profile and the preferences on disk must be whole, and be the last state reported or the one
// the killed round was making; and the next game must start from them without an error line.
// Eight kills run with every build; BRACKENLOOP_KILLS asks for more. Skins are kept by the game's
// server, in the same folder: a skin bought and confirmed is still owned and worn after a kill.
#include "../online/online_game.hpp"
#include "menu_walk.hpp"

#include "config/user_game_data.hpp"

#include "engine/storage/storage.hpp"
#include "playtest/game_session.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Marks which round of play a stored file was written in; only this test writes it.
constexpr const char* kRoundKey = "killTestRound";
const char* const kFiles[] = {engine::Storage::kProfileFile, engine::Storage::kPreferencesFile};

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Killed : testing_support::MenuWalk {
    // What the child said the disk held after each round: the round's number to each file's text.
    std::map<int, std::map<std::string, std::string>> stored;
    int lastStored = -1;
    // Files found after a kill as last stored, and found newer: written by the round cut short.
    int sameAsStored = 0, newer = 0;
    std::mt19937_64 random{2026};

    // The child: plays rounds from `round` on until its clock kills it. Never returns.
    [[noreturn]] void child(int out, int round, std::uint64_t seed, int killAfterMs) {
        std::thread([killAfterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
            ::kill(::getpid(), SIGKILL);
        }).detach();
        auto say = [out](const json& line) {
            const std::string text = line.dump() + "\n";
            for (std::size_t done = 0; done < text.size();) {
                const ssize_t n = ::write(out, text.data() + done, text.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        };
        std::string error;
        game = playtest::GameSession::create(offline(seed), &error);
        if (!game) {
            say({{"failed", error}});
            ::_exit(3);
        }
        say({{"errors", state()["errors"]}});
        std::mt19937_64 choose(seed);
        for (;; ++round) {
            engine::Storage& storage = game->app().storage();
            storage.profile().setInt(kRoundKey, round);
            storage.preferences().setInt(kRoundKey, round);
            const json menu = state();
            std::vector<std::string> doors;
            for (const json& b : menu["buttons"])
                if (!testing_support::leavesTheGame(b.get<std::string>())) doors.push_back(b);
            if (!doors.empty()) {
                const std::string door = doors[choose() % doors.size()];
                run("tap " + door);
                if (waitToLeave("main", 2)) playALittle();
                backToMenu(60);
            }
            storage.profile().flush();
            storage.preferences().flush();
            run("wait 0.05");
            storage.waitForWriter();
            json line{{"round", round}, {"errors", state()["errors"]}};
            for (const char* f : kFiles) line[f] = readFile(dir / f).value_or("");
            say(line);
        }
    }

    // One game, killed; what it said, line by line, and whether it died of the kill.
    std::vector<json> killOnce(int round, std::uint64_t seed, int killAfterMs) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            child(pipeEnds[1], round, seed, killAfterMs);
        }
        ::close(pipeEnds[1]);
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        std::vector<json> lines;
        // A line cut short by the kill was never said.
        for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(json::parse(said.substr(at, end - at)));
        return lines;
    }

    // The files on disk after a kill, against what the child had said was stored.
    void checkDisk() {
        for (const char* f : kFiles) {
            SCOPED_TRACE(f);
            const std::optional<std::string> text = readFile(dir / f);
            if (lastStored < 0) continue;
            ASSERT_TRUE(text) << "a stored file is gone";
            const json doc = json::parse(*text, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << "a damaged file: " << *text;
            ASSERT_TRUE(doc.contains(kRoundKey)) << *text;
            const int round = doc[kRoundKey].get<int>();
            ASSERT_GE(round, lastStored) << "round " << lastStored << " had been stored";
            // The round the kill cut short may have reached the disk; it is newer, and whole.
            if (round == lastStored) {
                EXPECT_EQ(*text, stored[round][f]);
                ++sameAsStored;
            } else {
                ++newer;
            }
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
            EXPECT_EQ(name.find(".bad"), std::string::npos) << name;
        }
    }

    void killAndCheck(int kills) {
        fs::remove_all(dir);
        int round = 0;
        for (int k = 0; k < kills && !HasFatalFailure(); ++k) {
            SCOPED_TRACE(fmt::format("kill {}", k));
            const int after = std::uniform_int_distribution<int>(0, 2500)(random);
            for (const json& line : killOnce(round, 100 + static_cast<std::uint64_t>(k), after)) {
                ASSERT_FALSE(line.contains("failed")) << line.dump();
                EXPECT_TRUE(line["errors"].empty()) << line["errors"].dump();
                if (!line.contains("round")) continue;
                const int r = line["round"].get<int>();
                for (const char* f : kFiles) stored[r][f] = line[f].get<std::string>();
                lastStored = r;
            }
            checkDisk();
            round = lastStored + 2;
        }
    }
};

TEST_F(Killed, AKilledGameComesBackWithAllItHadStored) {
    const char* kills = std::getenv("BRACKENLOOP_KILLS");
    killAndCheck(kills ? std::atoi(kills) : 8);
    EXPECT_GE(lastStored, 0) << "no round was ever stored";
    std::printf("%zu rounds stored; after the kills %d files as last stored, %d newer\n", stored.size(),
                sameAsStored, newer);
    // And the game starts on what is left, and plays on.
    startGame(offline(99), true);
    run("wait 0.5");
    EXPECT_EQ(state()["scene"], "main");
    EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
}

// The game with its own server, killed at a random moment of the match after a skin was bought.
struct KilledOnline : testing_support::OnlineGame {
    std::mt19937_64 random{31};
};

TEST_F(KilledOnline, ABoughtSkinIsStillOwnedAndWornAfterAKill) {
    std::filesystem::remove_all(dir);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        startGame(online(31), true);
        if (!game || !loggedIn()) ::_exit(3);
        // A match pays for the green skin, which costs 10.
        for (int i = 0; i < 3 && userGameData::goldMoney.get() < 10; ++i) {
            run("tap jumpClassicMode");
            waitForScene("fight", 3);
            playUntilTheMatchEnds("Right");
            run("tap jumpBackMain");
            waitForScene("main", 3);
        }
        run("tap jumpShop");
        waitForScene("shop", 3);
        run("tap green");
        run("wait 0.3");
        run("tap startConfirmButton");
        if (!waitFor(
                [] { return userGameData::checkHadSkin("green") && userGameData::useSkin.get() == "green"; },
                5))
            ::_exit(4);
        const std::string said = "bought\n";
        if (::write(pipeEnds[1], said.data(), said.size()) < 0) ::_exit(5);
        const int after = std::uniform_int_distribution<int>(0, 3000)(random);
        std::thread([after] {
            std::this_thread::sleep_for(std::chrono::milliseconds(after));
            ::kill(::getpid(), SIGKILL);
        }).detach();
        run("tap jumpBackMain");
        run("tap jumpClassicMode");
        run("wait 10");
        ::kill(::getpid(), SIGKILL);
    }
    ::close(pipeEnds[1]);
    char said[16] = {};
    const ssize_t n = ::read(pipeEnds[0], said, sizeof said - 1);
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_GT(n, 0) << "the skin was never bought; the child ended with " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    startGame(online(32), true);
    ASSERT_TRUE(loggedIn());
    EXPECT_TRUE(waitFor([] { return userGameData::checkHadSkin("green"); }, 5));
    EXPECT_TRUE(waitFor([] { return userGameData::useSkin.get() == "green"; }, 5));
    EXPECT_TRUE(run("state")["errors"].empty()) << run("state")["errors"].dump();
}

}  // namespace
