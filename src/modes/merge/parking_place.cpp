/*
 * Derives what stands on a place from its child objects, so moving a plane means changing its
 * parent; only the reservation is stored separately.
 */
#include "modes/merge/parking_place.hpp"

#include "engine/object/game_object.hpp"
#include "modes/merge/gift_box.hpp"
#include "modes/merge/plane1.hpp"

#include <algorithm>

engine::GameObject* ParkingPlace::content() const {
    // An object that goes at the end of this frame has already left the place.
    for (engine::GameObject* c : gameObject().children())
        if (!c->destroying()) return c;
    return nullptr;
}

// Both tests are needed: during a merge the old plane is already being destroyed, and only the
// reservation keeps the place taken.
bool ParkingPlace::IsEmpty() const { return reservedLevel == 0 && content() == nullptr; }

Plane1* ParkingPlace::GetPlane() const {
    engine::GameObject* c = content();
    return c && c->compareTag("Plane") ? c->getComponent<Plane1>() : nullptr;
}

GiftBox* ParkingPlace::GetBox() const {
    engine::GameObject* c = content();
    return c && c->compareTag("Box") ? c->getComponent<GiftBox>() : nullptr;
}

// The index is the position among the grid's children. LoadGame looks it up in
// ParkingManager::places, so both orders must agree.
int ParkingPlace::GetPlaceIndex() const {
    const engine::GameObject* grid = gameObject().parent();
    if (!grid) return 0;
    const auto& siblings = grid->children();
    const auto it = std::find(siblings.begin(), siblings.end(), &gameObject());
    return static_cast<int>(it - siblings.begin());
}

void ParkingPlace::CheckAutoOpenGift() {
    if (GiftBox* box = GetBox()) box->StartAutoOpen();
}
