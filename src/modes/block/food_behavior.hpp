// A numbered ball of food: eaten by the head, it adds that many parts to the snake. It goes when
// touched or once it has fallen far below the head.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

class SnakeMovement;

class FoodBehavior : public engine::Behaviour<FoodBehavior> {
public:
    engine::Ref<SnakeMovement> SM;
    int foodAmount = 1;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
