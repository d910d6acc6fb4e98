// A plane on its parking place. The player drags it: onto an empty place it moves, onto a plane of
// its level the two merge into the next level, onto another plane they swap, onto the runway it
// takes off and onto the bin it is sold. While it flies it stays on its place, faded, and a tap
// calls its flying double home.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

class ParkingPlace;
class FlyPlane;

class Plane1 : public engine::Behaviour<Plane1> {
public:
    static constexpr float kParkedScale = 0.6f;
    static constexpr float kMergeSeconds = 0.5f;
    static constexpr float kTouchRadius = 0.5f;
    static constexpr int kDragOrder = 10;
    static constexpr int kRestOrder = 2;

    int level = 1;
    int earnings = 0;
    float speed = 1;
    bool flying = false;
    // Set while a restored plane waits for its take-off: it is saved as flying all the while.
    bool pendingFly = false;
    // Set while it merges into another place: it can no longer be picked up or saved.
    bool merging = false;
    engine::Ref<ParkingPlace> parkingPlace;
    engine::Ref<engine::GameObject> flyPlanePrefab;
    engine::Ref<FlyPlane> flyPlane;

    void update() override;

    void MoveToPlace(ParkingPlace& newPlace);
    void StartFly();
    void StartFlyInSecond(float time);
    void DismantlePlane();
    void OnCompleteReturn();
    void FinishRound();
    int GetEarningPerSecond() const;

    // What a release of the pointer over the world does with this plane; the pointer code calls
    // it, and so do tests that drop planes without a finger.
    void OnMouseUp();

private:
    void backHome();
    void merge(ParkingPlace& near, Plane1& other);
    void swap(ParkingPlace& near, Plane1& other);
    void setOrder(int order);
    void setFaded(bool faded);
    bool pressed_ = false;
};
