// The real game in the merge scene, for the merge game's tests: helpers to reach its controller,
// its places and planes, and to drop a plane somewhere as a finger would.
#pragma once

#include "../../tools/offline_game.hpp"

#include "config/currency_controller.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/runtime.hpp"
#include "modes/merge/gift_box.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/plane1.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"

#include <vector>

namespace testing_support {

struct MergeGame : OfflineGame {
    // Starts the game (afresh unless told) and walks from the menu into the merge scene.
    void enterMerge(const app::Settings& settings, bool keepData = false) {
        startGame(settings, keepData);
        ASSERT_TRUE(ok("tap jumpMergeModeButton"));
        for (int i = 0; i < 20 && run("state")["scene"] != "mergeScene"; ++i) run("wait 0.1");
        ASSERT_EQ(run("state")["scene"], "mergeScene");
        run("wait 0.1");
    }
    void enterMerge(std::uint64_t seed = 11) { enterMerge(offline(seed)); }

    static HomeController& home() { return *HomeController::instance->get(); }
    static ParkingManager& grid() { return *home().parkingManager.get(); }
    static RunSlotManager& runway() { return *home().slotManager.get(); }
    static ParkingPlace& place(int i) { return *grid().GetPlace(i); }
    static Plane1* planeAt(int i) { return place(i).GetPlane(); }
    // The level on each place, 0 for none, as the field shows it now.
    static std::vector<int> levels() {
        std::vector<int> out;
        for (const auto& p : grid().places) out.push_back(p->GetPlane() ? p->GetPlane()->level : 0);
        return out;
    }
    // A finger lets go of the plane at that point of the field.
    static void drop(Plane1& plane, glm::vec3 at) {
        plane.transform().setPosition(at);
        plane.OnMouseUp();
    }
    static void dropOn(Plane1& plane, int placeIndex) {
        drop(plane, place(placeIndex).transform().position());
    }
    static Plane1& spawn(int level, int placeIndex) {
        return *home().SpawnAPlane(level - 1, place(placeIndex), false);
    }
    static float coins() { return CurrencyController::GetBalance(0); }
};

}  // namespace testing_support
