// A gift box on a parking place with a plane inside. A tap opens it; boxes from the shop and from
// a save open by themselves a few seconds later. Half a second after opening, the plane stands on
// the place instead.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>

class ParkingPlace;

class GiftBox : public engine::Behaviour<GiftBox> {
public:
    static constexpr float kAutoOpenSeconds = 3;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kTouchRadius = 0.5f;
    // Boxes of plane index below this get the first picture.
    static constexpr int kSmallBoxBelow = 4;

    std::string box1, box2;
    engine::Ref<ParkingPlace> parkPlace;
    int planeIndex = 0;
    bool opened = false;

    void update() override;
    void SetUpBox(int index, ParkingPlace& place);
    void StartAutoOpen();
    void Open();

private:
    bool pressed_ = false;
};
