/*
 * Handles a plane on the grid: the player drags it, and the spot where it is let go decides what
 * happens. update follows the pointer and calls OnMouseUp on release, which starts a flight,
 * dismantles the plane, moves it, merges it or swaps it, or sends it back. Changes to the grid end
 * in HomeController::PlacesChanged, called once parents and reservations are set, because the save
 * is read from them. The merging flag shuts out further input while a merge plays.
 */
#include "modes/merge/plane1.hpp"

#include "config/currency_controller.hpp"
#include "config/sound.hpp"
#include "engine//anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_system.hpp"
#include "modes/merge/fly_plane.hpp"
#include "modes/merge/guide_manager.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/player_level.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"

#include <cmath>

using Quintale::Utils;

namespace {

std::optional<glm::vec3> pointerInWorld() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    glm::vec3 p = camera->screenToWorldPoint(engine::Input::pointerPosition(), 10);
    // Flattened to z 0 so that distances to planes and places are measured in the plane of the
    // grid.
    p.z = 0;
    return p;
}

bool pointerOverInterface() {
    engine::UiSystem* ui = engine::UiSystem::current();
    return ui && (ui->pointerTaken() || ui->overInterface(engine::Input::pointerPosition()));
}

}  // namespace

void Plane1::update() {
    HomeController* home = HomeController::instance->get();
    if (engine::Input::pointerPressedThisFrame() && !merging && !pointerOverInterface()) {
        if (auto p = pointerInWorld(); p && glm::distance(*p, transform().position()) < kTouchRadius)
            pressed_ = true;
    }
    if (!pressed_) return;
    // The second test ends the drag even if the frame of the release was missed.
    if (engine::Input::pointerReleasedThisFrame() || !engine::Input::pointerHeld()) {
        pressed_ = false;
        OnMouseUp();
        return;
    }
    // A flying plane is not dragged, but pressed_ stays set so that letting go still reaches
    // OnMouseUp, which calls it back.
    if ((home && home->IsDialogShowed()) || flying || merging) return;
    if (auto p = pointerInWorld()) {
        transform().setPosition(*p);
        setOrder(kDragOrder);
    }
}

void Plane1::backHome() {
    if (ParkingPlace* home = parkingPlace.get()) transform().setPosition(home->transform().position());
}

void Plane1::OnMouseUp() {
    HomeController* home = HomeController::instance->get();
    if (!home || home->IsDialogShowed() || merging) return;
    if (flying) {
        FlyPlane* twin = flyPlane.get();
        // A twin already on its way back is left alone; otherwise a second tap would take this
        // plane's rate off the runway twice.
        if (twin && !twin->returning) {
            twin->Return();
            if (RunSlotManager* runway = home->slotManager.get()) runway->StopAPlane(GetEarningPerSecond());
        }
        setOrder(kRestOrder);
        return;
    }
    const glm::vec3 at = transform().position();
    ParkingManager* grid = home->parkingManager.get();
    ParkingPlace* near = grid ? grid->GetNearestPlace(glm::vec2(at)) : nullptr;
    // Another place within reach goes before the runway and the bin, which are tried only when the
    // plane is let go away from the places or near its own.
    if (!near || near == parkingPlace.get()) {
        RunSlotManager* runway = home->slotManager.get();
        engine::GameObject* bin = home->deleteBin.get();
        // A full runway fails this test, so the drop goes on to the bin check and, failing that,
        // back home.
        if (runway && !runway->IsFull() && glm::distance(at, runway->transform().position()) < 0.5f) {
            StartFly();
            Sound::Play(Sound::Others::Start, 1);
        } else if (bin && glm::distance(at, bin->transform().position()) < 0.5f) {
            DismantlePlane();
            // The plane is being destroyed, so the drawing order below no longer matters.
            return;
        } else {
            backHome();
        }
    } else if (near->IsEmpty()) {
        transform().setPosition(near->transform().position());
        parkingPlace = near;
        // The parent is what makes the place count as taken, so it has to change before the save.
        gameObject().setParent(&near->gameObject());
        home->PlacesChanged();
    } else {
        Plane1* other = near->GetPlane();
        // A null here means the place holds a gift box or is reserved for a merge; the plane then
        // goes back, as it does for a partner that is flying or merging.
        if (!other || other->flying || other->merging) {
            backHome();
            Sound::Play(Sound::Others::Unswap, 1);
        } else {
            transform().setPosition(near->transform().position());
            // Planes of the top level have no prefab to merge into, so two of them swap places
            // instead.
            if (other->level == level && level < static_cast<int>(home->planePrefabs.size()))
                merge(*near, *other);
            else
                swap(*near, *other);
        }
    }
    setOrder(kRestOrder);
}

void Plane1::merge(ParkingPlace& near, Plane1& other) {
    HomeController* home = HomeController::instance->get();
    if (!Utils::IsGuideDone()) {
        Utils::SetMergedPlane(true);
        if (GuideManager* guide = home->guideManager.get()) {
            guide->HideGuides();
            guide->UpdateAfter(1.0f);
        }
    }
    if (auto* anim = gameObject().getComponentInChildren<engine::Animator>(true)) anim->play("Merge");
    if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true))
        sprite->setEnabled(false);
    engine::destroy(other.gameObject());
    // The target place waits for the merged plane and the save already holds it, so neither a
    // purchase in the next half second nor a kill can lose a plane.
    merging = true;
    const int newLevel = level + 1;
    // Must be set before PlacesChanged, which saves the reservation in place of the two old
    // planes.
    near.reservedLevel = newLevel;
    home->PlacesChanged();

    // The unlock and the experience belong to the drop: only the new plane waits for the
    // animation, so leaving or a kill in that half second keeps them all.
    if (Utils::GetUnlockedPlane() < newLevel) {
        Utils::SetUnlockedPlane(newLevel);
        // Passes the index of the merged planes: for two of level 3 this is 2, and the panel takes
        // 3 for the new one.
        home->ShowMergeNewPlane(level - 1);
    } else {
        Sound::Play(Sound::Others::Merge, 1);
    }
    if (PlayerLevel* pl = home->playerLevel.get()) pl->UpdateProgress(merge_rules::mergeExperience(level));

    // Held as a Ref so that a place which goes away during the wait is noticed instead of being
    // used.
    engine::Ref<ParkingPlace> target(&near);
    invoke("MergeDone", kMergeSeconds, [this, target, newLevel] {
        HomeController* h = HomeController::instance->get();
        if (ParkingPlace* place = target.get(); place && h) {
            // Cleared before the spawn, so the place is free for the new plane and the next save
            // finds the plane itself.
            place->reservedLevel = 0;
            h->SpawnAPlane(newLevel - 1, *place, true);
        }
        // Until now this hidden plane has kept its old place occupied; from here content() skips
        // it and the place is free.
        engine::destroy(gameObject());
        if (h) h->PlacesChanged();
    });
}

void Plane1::swap(ParkingPlace& near, Plane1& other) {
    // Remembered before parkingPlace is overwritten, since the other plane is to move there. The
    // save waits until both have changed parents, so it holds each plane once.
    ParkingPlace* old = parkingPlace.get();
    parkingPlace = &near;
    gameObject().setParent(&near.gameObject());
    if (old) other.MoveToPlace(*old);
    if (HomeController* home = HomeController::instance->get()) home->PlacesChanged();
}

void Plane1::MoveToPlace(ParkingPlace& newPlace) {
    parkingPlace = &newPlace;
    gameObject().setParent(&newPlace.gameObject());
    // Only the picture slides, at three times the plane's speed; the parent has already changed,
    // so a save during the slide is right.
    engine::tween::moveAtSpeed(gameObject(), newPlace.transform().position(), speed * 3)
        .ease(engine::Ease::Linear);
}

void Plane1::DismantlePlane() {
    Sound::Play(Sound::Others::Goal, 1);
    const int price = Utils::GetPlanePrice(level - 1);
    // Pays half the current price, a half coin going to the even neighbour: 300 gives 150 and 25
    // gives 12.
    const int coins = merge_rules::roundHalfEven(static_cast<double>(price) / 2.0);
    HomeController* home = HomeController::instance->get();
    // Marked for destruction before the save below, which then leaves this plane out.
    engine::destroy(gameObject());
    CurrencyController::CreditBalance(0, static_cast<float>(coins));
    if (home) {
        if (engine::GameObject* bin = home->deleteBin.get())
            home->ShowCoinEffect(bin->transform().position());
        home->PlacesChanged();
    }
}

void Plane1::setOrder(int order) {
    if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = order;
}

// Changes only the tint, to half opacity, so the plane still occupies its place and can be
// pressed.
void Plane1::setFaded(bool faded) {
    if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true))
        sprite->tint = faded ? engine::Color{1, 1, 1, 0.5f} : engine::kWhite;
}
