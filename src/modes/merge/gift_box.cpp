/*
 * Takes a press and a release on the box as a tap and puts the plane in the box's place. Taps and
 * the timer both end in Open, whose `opened` flag lets it run once; its delayed step destroys the
 * box, spawns the plane and reports the change. SetUpBox has to come first, as it supplies the
 * index and the place.
 */
#include "modes/merge/gift_box.hpp"

#include "engine//anim/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_system.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/parking_place.hpp"

namespace {
bool pointerOnMe(const engine::Transform& t) {
    // A tap that lands on the interface is the interface's: an open panel's shade, like every panel of
    // the game, keeps taps from the field beneath it, so a box is never opened through a button.
    engine::UiSystem* ui = engine::UiSystem::current();
    if (ui && ui->overInterface(engine::Input::pointerPosition())) return false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    glm::vec3 p = camera->screenToWorldPoint(engine::Input::pointerPosition(), 10);
    // Depth is dropped from both points, so only the flat distance counts: 0.3 across and 0.3 up
    // is about 0.42, a hit.
    p.z = 0;
    glm::vec3 at = t.position();
    at.z = 0;
    return glm::distance(p, at) < GiftBox::kTouchRadius;
}
}  // namespace

void GiftBox::update() {
    // Each new press overwrites the flag, so a press begun elsewhere and released on the box opens
    // nothing.
    if (engine::Input::pointerPressedThisFrame()) pressed_ = pointerOnMe(transform());
    if (pressed_ && engine::Input::pointerReleasedThisFrame()) {
        pressed_ = false;
        if (pointerOnMe(transform())) Open();
    }
}

void GiftBox::SetUpBox(int index, ParkingPlace& place) {
    planeIndex = index;
    if (auto* sprite = gameObject().getComponentInChildren<engine::SpriteRenderer>(true))
        sprite->sprite = index < kSmallBoxBelow ? box1 : box2;
    parkPlace = &place;
}

void GiftBox::StartAutoOpen() {
    if (!opened && !isInvoking("Open")) invoke("Open", kAutoOpenSeconds, &GiftBox::Open);
}

void GiftBox::Open() {
    if (opened) return;
    opened = true;
    // A tap may come before the timer runs out.
    cancelInvoke("Open");
    if (auto* anim = gameObject().getComponentInChildren<engine::Animator>(true)) anim->setTrigger("open");
    invoke("Unpack", kOpenSeconds, [this] {
        HomeController* home = HomeController::instance->get();
        ParkingPlace* place = parkPlace.get();
        engine::destroy(gameObject());
        if (home && place) {
            home->SpawnAPlane(planeIndex, *place, false);
            home->PlacesChanged();
        }
    });
}
