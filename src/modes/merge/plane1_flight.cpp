// The flying side of a parked plane: its take-off, the pay of each lap and its landing.
#include "config/currency_controller.hpp"
#include "config/sound.hpp"
#include "engine//object/transform.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "modes/merge/fly_plane.hpp"
#include "modes/merge/guide_manager.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/plane1.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"

using Quintale::Utils;

int Plane1::GetEarningPerSecond() const { return merge_rules::earningPerSecond(speed, earnings); }

void Plane1::StartFly() {
    HomeController* home = HomeController::instance->get();
    if (!home || flying || merging) return;
    // Until a plane has returned once, each take-off records the tutorial step, hides the hints
    // and asks for the next ones in three seconds.
    if (!Utils::IsGuideDone()) {
        Utils::SetRunnedPlane(true);
        if (GuideManager* guide = home->guideManager.get()) {
            guide->HideGuides();
            guide->UpdateAfter(3.0f);
        }
    }
    flying = true;
    pendingFly = false;
    RunSlotManager* runway = home->slotManager.get();
    if (flyPlanePrefab && runway) {
        engine::GameObject& twin = engine::instantiate(*flyPlanePrefab);
        twin.transform().setLocalScale(1.0f);
        twin.transform().setPosition(runway->transform().position());
        // The prefab is shared by the planes, so the twin takes over this plane's picture.
        if (auto* sprite = twin.getComponentInChildren<engine::SpriteRenderer>(true)) {
            if (auto* own = gameObject().getComponentInChildren<engine::SpriteRenderer>(true))
                sprite->sprite = own->sprite;
        }
        FlyPlane* fly = twin.getComponent<FlyPlane>();
        flyPlane = fly;
        if (fly) {
            // The link back is set before the flight begins, so FlyARound can already rely on it.
            fly->plane = this;
            fly->FlyARound();
        }
    }
    // A plane dropped on the runway is still where the finger left it; this puts it back on its
    // place.
    if (ParkingPlace* place = parkingPlace.get()) transform().setPosition(place->transform().position());
    setFaded(true);
    // Adds the plain rate; the airline and speed x2 bonuses enter when the runway draws its label.
    if (runway) runway->RunAPlane(GetEarningPerSecond());
    home->PlacesChanged();
}

void Plane1::StartFlyInSecond(float time) {
    pendingFly = true;
    invoke("StartFly", time, &Plane1::StartFly);
}

// Restores the parked look and frees the plane for another take-off. The runway's count and rate
// are not touched here; they go down through RunSlotManager::StopAPlane.
void Plane1::OnCompleteReturn() {
    setFaded(false);
    flying = false;
    if (HomeController* home = HomeController::instance->get()) home->PlacesChanged();
}

void Plane1::FinishRound() {
    Sound::Play(Sound::Others::Goal, 1);
    // The lap pays by the airline level at the moment it ends, not the one at take-off.
    const int coins = merge_rules::lapReward(earnings, Utils::GetUnlockedAirline());
    CurrencyController::CreditBalance(0, static_cast<float>(coins));
    if (HomeController* home = HomeController::instance->get())
        if (RunSlotManager* runway = home->slotManager.get()) runway->ShowGoalAnimation();
}
