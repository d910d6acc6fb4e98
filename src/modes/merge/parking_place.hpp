// One parking place of the grid. What stands on it is its first child: a plane (tag "Plane") or a
// gift box (tag "Box"). While two planes merge into it, it is held for the plane to come, so that
// nothing else lands there and a save already counts the merged plane.
#pragma once

#include "engine/object/component.hpp"

class Plane1;
class GiftBox;

class ParkingPlace : public engine::Behaviour<ParkingPlace> {
public:
    // The level of the plane that a merge in progress will put here; 0 when none is coming.
    int reservedLevel = 0;

    bool IsEmpty() const;
    Plane1* GetPlane() const;
    GiftBox* GetBox() const;
    int GetPlaceIndex() const;
    void CheckAutoOpenGift();

private:
    engine::GameObject* content() const;
};
