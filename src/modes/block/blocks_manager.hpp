// Builds the block course ahead of the climbing snake: full rows of five numbered blocks after a
// drawn climb, single blocks at drawn times, and in level play the level end once the level's
// length is reached. It also knows how long each level is.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <deque>

class SnakeMovement;

class BlocksManager : public engine::Behaviour<BlocksManager> {
public:
    static constexpr std::size_t kMaxSimpleBoxPositions = 50;
    static constexpr int kColumns = 5;

    // The level end has been placed: nothing more is laid until the game is over.
    static inline engine::ClassState<bool> bCreateGuanQiaEnd{false};

    engine::Ref<SnakeMovement> SM;
    float distanceSnakeBarrier = 7;
    engine::Ref<engine::GameObject> BlockPrefab;
    engine::Ref<engine::GameObject> levelEndPrefab;
    float minSpawnTime = 1.5f, maxSpawnTime = 3.5f;
    float thisTime = 0;
    float randomTime = 0;
    int minSpawnDist = 6, maxSpawnDist = 10;
    int iLastRandomDist = 0;
    glm::vec2 previousSnakePos{0};
    std::deque<glm::vec3> SimpleBoxPositions;  // oldest first

    static float getLevelTime(int iLevel);
    static float getLevelMaxY(int iLevel);
    // Half the width of one column: the view's half-width over five.
    static float columnStep();

    void SpawnBarrier();
    void SpawnBlock();
    void SpawnLevelEnd();
    float getCreateItemTargetY() const;
    void SetPreviousSnakePosAfterGameover();
    void PreviousPosInvoke();

    void start() override;
    void update() override;

private:
    engine::GameObject& place(const engine::GameObject& prefab, glm::vec3 at);
    void notePreviousSnakePos();
};
