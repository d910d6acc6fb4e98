// The flying double of a parked plane: it flies laps of the road and pays its plane's lap reward
// each time it crosses the finish line, once a lap however fast it flies; called home, it flies
// back to its plane and lands.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

class Plane1;

class FlyPlane : public engine::Behaviour<FlyPlane> {
public:
    static constexpr float kReturnSpeed = 20;
    static constexpr const char* kRoadName = "Road";
    static constexpr const char* kGoalTag = "FinishGoal";

    engine::Ref<Plane1> plane;
    // The lap under way has not paid yet.
    bool getStart = false;
    bool returning = false;
    // Laps begun, the one under way included.
    int lapsStarted = 0;

    void start() override;
    void update() override;

    void FlyARound();
    void Return();
    void CompleteMoving();
    void CompleteReturn();

private:
    // Whether the way from `from` to `to` crosses the finish line.
    static bool crossesGoal(glm::vec2 from, glm::vec2 to);
    glm::vec2 last_{0};
};
