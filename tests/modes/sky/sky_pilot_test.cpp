// Every regular segment can be run at the first level's speed by a player who only drags: the
// colliders let nothing be stepped over, the jumps clear what they are laid out for, and the
// one-lane paths are wide enough.
#include "sky_pilot.hpp"

namespace {

using skytest::G;
using skytest::Pilot;
using skytest::SkyGame;

struct SkyPilot : SkyGame {};

TEST_F(SkyPilot, RunsThroughEverySegment) {
    for (int id = 2; id <= 26; ++id) {
        playCourse({999, id, 1000});
        Pilot pilot(*this);
        for (int i = 0; i < 60 * 40 && G::gameStatus == G::GameStatus::PLAYING; ++i) pilot.fly();
        pilot.lift();
        EXPECT_TRUE(gm().bLevelUp) << "segment " << id << ": stopped at x " << head().x << " z " << head().z
                                   << " (row " << head().z - 6 << " of it)";
        toMenu();
        G::iModeLevel = 1;
    }
}

}  // namespace
