// The saved places: written whenever they change, read back at scene start, and the pay for the
// time the player was away.
#include "config/player_prefs.hpp"
#include "config/utils.hpp"
#include "engine/core/log.hpp"
#include "modes/merge/gift_box.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/offline_earning.hpp"
#include "modes/merge/panel.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/plane1.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "modes/merge/save_object.hpp"

#include <cmath>

using Quintale::Utils;

// Walks the grid and records what stands on each place under that place's index. With no grid it
// returns before writing, so the stored text stays as it was.
void HomeController::SaveGame() {
    ParkingManager* grid = parkingManager.get();
    if (!grid) return;
    SaveObject save;
    for (const auto& ref : grid->places) {
        ParkingPlace* place = ref.get();
        if (!place) continue;
        const int index = place->GetPlaceIndex();
        // A merge in progress counts as the plane it is about to make.
        if (place->reservedLevel > 0) {
            // The merged plane is stored as parked, and whatever else is on the place is passed
            // over: two level 3 planes merging on place 5 are saved as one level 4 plane there.
            save.listPlanes.push_back({place->reservedLevel, false, index});
            continue;
        }
        if (Plane1* plane = place->GetPlane()) {
            // A plane that was dropped on its match stays a child of its old place until the
            // animation ends. The target's reservation already stands for it, so writing it as
            // well would add a plane on reload.
            if (!plane->merging)
                save.listPlanes.push_back({plane->level, plane->flying || plane->pendingFly, index});
        } else if (GiftBox* box = place->GetBox()) {
            // Boxes carry a zero-based plane index while the save holds levels from 1; LoadGame
            // takes the 1 off again.
            save.listBoxes.push_back({box->planeIndex + 1, index});
        }
    }
    Utils::SetSavedPlanes(save.toJson());
}

void HomeController::PlacesChanged() {
    SaveGame();
    CPlayerPrefs::Save();
}

// The grid's places must exist before this runs, since each entry is checked against them. Planes
// go first, so a box saved on a place that a plane has just taken is skipped.
void HomeController::LoadGame() {
    const std::string text = Utils::GetSavedPlanes();
    std::string error;
    int skipped = 0;
    std::optional<SaveObject> save = SaveObject::fromJson(text, error, skipped);
    if (!save) {
        // Kept aside where no later save writes, so that what it held can still be looked at.
        const std::string aside = std::string(Utils::kSavedPlanes) + "_unreadable_" +
                                  std::to_string(static_cast<long long>(CUtils::GetCurrentTime()));
        engine::Log::errorf("saved planes unreadable ({}); kept under {}", error, aside);
        CPlayerPrefs::SetString(aside, text);
        CPlayerPrefs::Save();
        save = SaveObject{};
    }
    if (skipped > 0) engine::Log::warnf("saved planes: {} entries of the wrong shape skipped", skipped);

    ParkingManager* grid = parkingManager.get();
    const auto placeFor = [&](int index, int level, const char* what) -> ParkingPlace* {
        ParkingPlace* place = grid ? grid->GetPlace(index) : nullptr;
        if (!place) {
            engine::Log::warnf("saved {} on place {} skipped: there is no such place", what, index);
            return nullptr;
        }
        // Both callers pass level - 1 on as an index, so a stored 0 would become -1.
        if (level < 1 || level > levels()) {
            engine::Log::warnf("saved {} of level {} on place {} skipped: levels run from 1 to {}", what,
                               level, index, levels());
            return nullptr;
        }
        if (!place->IsEmpty()) {
            engine::Log::warnf("saved {} on place {} skipped: the place is taken", what, index);
            return nullptr;
        }
        return place;
    };

    // Flying planes leave one after another: three of them start at 0, 1 and 2 times
    // kFlightSpacing. Parked ones add no wait.
    float delay = 0;
    for (const PlaneObject& p : save->listPlanes) {
        ParkingPlace* place = placeFor(p.parkingIndex, p.level, "plane");
        if (!place) continue;
        Plane1* plane = SpawnAPlane(p.level - 1, *place, false);
        if (plane && p.flying) {
            plane->StartFlyInSecond(delay);
            delay += kFlightSpacing;
        }
    }
    // Runs one spacing after the last start, because the check reads the runway's rate; with no
    // flying planes the delay is 0.
    invoke("CheckAndShowOfflineEarning", delay, &HomeController::CheckAndShowOfflineEarning);
    for (const BoxObject& b : save->listBoxes) {
        ParkingPlace* place = placeFor(b.parkingIndex, b.planeLevel, "box");
        if (!place) continue;
        if (GiftBox* box = SpawnABox(b.planeLevel - 1, *place)) box->StartAutoOpen();
    }
}

void HomeController::CheckAndShowOfflineEarning() {
    const double stamp = CUtils::GetActionTime(Utils::kOfflineEarning);
    // A stamp of 0 counts as no time away, and a clock set back gives 0 rather than a negative
    // span. An absence of 90.7 seconds becomes 90.
    const int seconds =
        stamp == 0 ? 0 : static_cast<int>(std::trunc(std::max(0.0, CUtils::GetCurrentTime() - stamp)));
    const int rate = slotManager ? slotManager->EarningPerSec() : 0;
    engine::Log::infof("{} {}", seconds, rate);
    if (seconds < kMinOfflineSeconds || rate < 1) return;
    OfflineEarning* panel = offEarning.get();
    if (!panel) return;
    merge_panel::show(panel->gameObject());
    panel->ShowEarning(seconds);
}
