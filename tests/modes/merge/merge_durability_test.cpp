// A kill loses no plane: the places reach the disk with every change, in the same write as the
// money paid, so a game dropped without its orderly exit comes back with the same field.
#include "merge_game.hpp"

#include "config/player_prefs.hpp"
#include "engine/storage/storage.hpp"
#include "modes/merge/save_object.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Quintale::Utils;
using testing_support::MergeGame;

struct MergeDurability : MergeGame {};

TEST_F(MergeDurability, AKilledGameComesBackWithTheSamePlanes) {
    std::filesystem::remove_all(dir);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game that is killed: it buys, merges and sends a plane up, then dies mid-flight.
        enterMerge(offline(21));
        for (int i = 0; i < 4; ++i) home().OnBuyClick();
        dropOn(*planeAt(0), 1);
        run("wait 0.7");
        home().CloseMergePlane();
        drop(*planeAt(2), runway().transform().position());
        home().OnBuyClick();
        run("wait 0.2");
        // Half a second into another merge, with its plane already gone.
        dropOn(*planeAt(3), 0);
        run("wait 0.05");
        game->app().storage().waitForWriter();
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    enterMerge(offline(21), true);
    run("wait 0.3");
    EXPECT_EQ(levels(), (std::vector<int>{2, 2, 1, 0}));
    EXPECT_TRUE(planeAt(2)->flying);
    EXPECT_EQ(runway().numRun, 1);
    // Five purchases, each paid once, the price growing by 7 percent each time.
    EXPECT_FLOAT_EQ(coins(), 5000 - 50 - 53 - 56 - 59 - 63);
    EXPECT_EQ(Utils::GetPlanePrice(0), 67);
    // Both merges paid their experience, the one cut short by the kill too.
    EXPECT_EQ(Utils::GetEPoint(), 2);
}

TEST_F(MergeDurability, PlanesWaitingForTheirTakeOffAreSavedAsFlying) {
    startGame(offline(22));
    Utils::SetSavedPlanes(
        R"({"listPlanes":[{"level":2,"flying":true,"parkingIndex":0},)"
        R"({"level":3,"flying":true,"parkingIndex":1},{"level":1,"flying":false,"parkingIndex":2}]})");
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    for (int i = 0; i < 20 && !HomeController::instance->get(); ++i) run("wait 0.02");
    ASSERT_TRUE(HomeController::instance->get());
    // The second plane takes off half a second after the first: a save before then keeps it up.
    run("wait 0.1");
    EXPECT_TRUE(planeAt(0)->flying);
    EXPECT_FALSE(planeAt(1)->flying);
    home().SaveGame();
    EXPECT_EQ(
        Utils::GetSavedPlanes(),
        R"({"listPlanes":[{"level":2,"flying":true,"parkingIndex":0},{"level":3,"flying":true,"parkingIndex":1},)"
        R"({"level":1,"flying":false,"parkingIndex":2}],"listBoxes":[]})");
}

}  // namespace
