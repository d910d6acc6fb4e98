// The grid of parking places: made from the stored count at scene start, grown by level bonuses,
// laid out as centred rows of two (three from nine places on), and asked for places by index,
// by emptiness and by nearness.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <vector>

class ParkingPlace;

class ParkingManager : public engine::Behaviour<ParkingManager> {
public:
    static constexpr float kNearDistance = 0.5f;

    std::vector<engine::Ref<ParkingPlace>> places;
    engine::Ref<engine::GameObject> placePrefab;

    void SpawnPlaces();
    void SpawnNewPlace();
    void UpdatePlacePosition();
    ParkingPlace* GetPlace(int index) const;
    ParkingPlace* GetEmptyPlace() const;
    ParkingPlace* GetNearestPlace(glm::vec2 position) const;
    void OpenGiftBoxes();
};
