// The seeded monkey over the whole game, without a server so that a seed plays the same way each
// time: a short run for every build, and a long one, of as many minutes as
// BRACKENLOOP_MONKEY_MINUTES says, for the seed in BRACKENLOOP_MONKEY_SEED (scripts/endurance runs
// twenty of them).
#include "monkey.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using testing_support::Monkey;
using testing_support::MonkeyResult;

struct MonkeyRun : testing_support::MenuWalk {
    MonkeyResult play(std::uint64_t seed, double gameSeconds) {
        startGame(offline(seed));
        Monkey monkey(*this, seed, [this, seed] { startGame(offline(seed), true); });
        return monkey.play(gameSeconds);
    }
};

TEST_F(MonkeyRun, AFewSeedsPlayTwoMinutesEachWithoutFault) {
    for (std::uint64_t seed : {1, 2, 3}) {
        const MonkeyResult r = play(seed, 120);
        EXPECT_TRUE(r.fault.empty()) << "seed " << seed << ": " << r.fault << "\nlast actions:\n"
                                     << r.lastActions;
        EXPECT_GT(r.scenes, 0) << "seed " << seed << " never left the menu";
    }
}

TEST_F(MonkeyRun, LongRunOfOneSeed) {
    const char* seed = std::getenv("BRACKENLOOP_MONKEY_SEED");
    const char* minutes = std::getenv("BRACKENLOOP_MONKEY_MINUTES");
    if (!seed || !minutes)
        GTEST_SKIP() << "BRACKENLOOP_MONKEY_SEED and BRACKENLOOP_MONKEY_MINUTES name the run";
    const auto t0 = std::chrono::steady_clock::now();
    const MonkeyResult r = play(std::stoull(seed), std::stod(minutes) * 60);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "monkey seed %s: %.0f s of game time, %ld actions, %d scene changes, %d restarts, %.0f s of wall "
        "time\n",
        seed, r.gameSeconds, r.actions, r.scenes, r.quits, wall);
    EXPECT_TRUE(r.fault.empty()) << "seed " << seed << ": " << r.fault << "\nlast actions:\n"
                                 << r.lastActions;
}

}  // namespace
