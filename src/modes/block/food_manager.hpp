// Lays rows of food ahead of the climbing snake, more often as it gets faster.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class SnakeMovement;

class FoodManager : public engine::Behaviour<FoodManager> {
public:
    engine::Ref<SnakeMovement> SM;
    engine::Ref<engine::GameObject> FoodPrefab;
    int appearanceFrequency = 90;
    float timeBetweenFoodSpawn = 1.5f;
    float thisTime = 0;

    void SpawnFood(bool bFirstLine);

    void start() override;
    void update() override;
};
