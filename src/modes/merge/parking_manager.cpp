/*
 * Builds and lays out the parking places and answers lookups on them. The list's order is the
 * place index used in saves, so new places go at the end.
 */
#include "modes/merge/parking_manager.hpp"

#include "engine/object/transform.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/quintale_utils.hpp"

void ParkingManager::SpawnPlaces() {
    const int n = Quintale::Utils::GetNumOfPlaces();
    for (int i = 0; i < n; ++i) SpawnNewPlace();
    UpdatePlacePosition();
}

// Leaves the new place unpositioned. Call UpdatePlacePosition afterwards, since one more place can
// shift the whole centred grid.
void ParkingManager::SpawnNewPlace() {
    if (!placePrefab) return;
    engine::GameObject& place = engine::instantiate(*placePrefab, &gameObject());
    place.transform().setLocalScale(1.0f);
    places.emplace_back(place.getComponent<ParkingPlace>());
}

void ParkingManager::UpdatePlacePosition() {
    const int n = static_cast<int>(places.size());
    for (int k = 0; k < n; ++k)
        if (ParkingPlace* p = places[k].get())
            p->transform().setLocalPosition(merge_rules::gridPosition(k, n));
}

ParkingPlace* ParkingManager::GetPlace(int index) const {
    if (index < 0 || index >= static_cast<int>(places.size())) return nullptr;
    return places[index].get();
}

ParkingPlace* ParkingManager::GetEmptyPlace() const {
    for (const auto& p : places)
        if (p && p->IsEmpty()) return p.get();
    return nullptr;
}

// Returns the first place closer than 0.5, without comparing distances. Neighbours are 1.2 apart,
// so in an unscaled grid no point is within reach of two places.
ParkingPlace* ParkingManager::GetNearestPlace(glm::vec2 position) const {
    const glm::vec3 at(position, 0);
    for (const auto& p : places)
        if (p && glm::distance(p->transform().position(), at) < kNearDistance) return p.get();
    return nullptr;
}

void ParkingManager::OpenGiftBoxes() {
    for (const auto& p : places)
        if (p) p->CheckAutoOpenGift();
}
