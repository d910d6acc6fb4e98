// The sky snake's head meeting the course: food scores, an obstacle kills or offers a relive, a
// hole ends the game with a fall, a jump pad launches and an end tile wins the level.
#pragma once

#include "engine/object/component.hpp"

class SkyModeSnakeBody : public engine::Behaviour<SkyModeSnakeBody> {
public:
    void onTriggerEnter(engine::Collider& other) override;
};
