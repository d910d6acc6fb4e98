/*
 * Lays the course from update: single blocks on a random timer, full rows or the level end by how
 * far the head has climbed since the last row. Heights all start from getCreateItemTargetY, which
 * runs ahead of the head. previousSnakePos holds the height from which the next climb is measured,
 * and an iLastRandomDist of 0 asks for a new draw. Once bCreateGuanQiaEnd is set, laying stops
 * until update sees a state other than GAME.
 */
#include "modes/block/blocks_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/snake_movement.hpp"

#include <algorithm>
#include <cmath>

float BlocksManager::getLevelTime(int iLevel) {
    // Level 35 gets 30 / 3 + 20 = 30 seconds and level 100 about 51.7, so the cap of 60 is not
    // reached; level 101 drops back to 20.
    if (iLevel <= 5 || iLevel > 100) return 20;
    return std::clamp(static_cast<float>(iLevel - 5) / 3.0f + 20.0f, 20.0f, 60.0f);
}

float BlocksManager::getLevelMaxY(int iLevel) {
    return GameController::getLevelSpeed(iLevel) * getLevelTime(iLevel);
}

// Column centres at 2 * step * k, for k from -2 to 2, put five columns edge to edge from -5 to 5
// steps.
float BlocksManager::columnStep() { return SnakeMovement::halfWidth() / kColumns; }

void BlocksManager::start() {
    SM = SnakeMovement::findIn(gameObject().scene());
    thisTime = 0;
    randomTime = engine::Random::range(minSpawnTime, maxSpawnTime);
}

void BlocksManager::update() {
    using G = GameController;
    if (G::bPause) return;
    if (G::gameState != G::GameState::GAME) {
        bCreateGuanQiaEnd = false;
        return;
    }
    if (bCreateGuanQiaEnd) return;

    if (thisTime < randomTime) {
        thisTime += engine::Time::deltaTime();
    } else {
        SpawnBlock();
        thisTime = 0;
        randomTime = engine::Random::range(minSpawnTime, maxSpawnTime);
    }

    const SnakeMovement* snake = SM.get();
    const engine::GameObject* head = snake ? snake->head() : nullptr;
    if (!head) return;
    if (iLastRandomDist < 1) iLastRandomDist = engine::Random::range(minSpawnDist, maxSpawnDist);
    // With a draw of 7 and the last row laid at head height 20, the next waits until the head is
    // above 27.
    if (head->transform().position().y - previousSnakePos.y <= static_cast<float>(iLastRandomDist)) return;
    // The height tested is where the row would go, not the head's own, so no row lands beyond the
    // level's length.
    if (G::gameMode == G::BlockMode::LEVEL && getLevelMaxY(G::iModeLevel) < getCreateItemTargetY()) {
        bCreateGuanQiaEnd = true;
        SpawnLevelEnd();
    } else {
        SpawnBarrier();
    }
    iLastRandomDist = 0;
}

float BlocksManager::getCreateItemTargetY() const {
    const SnakeMovement* snake = SM.get();
    const engine::GameObject* head = snake ? snake->head() : nullptr;
    // A snake being built will stand at the start point: what is laid meanwhile is laid ahead of
    // that, never on it, where it would end the game the moment the snake appears.
    const float y = head ? std::trunc(head->transform().position().y) : 0;
    // A head at 12.8 counts as 12, which gives 19 plus two steps with the default distance of 7.
    return distanceSnakeBarrier + 2 * columnStep() + y;
}

engine::GameObject& BlocksManager::place(const engine::GameObject& prefab, glm::vec3 at) {
    return engine::instantiate(prefab, at, glm::quat(1, 0, 0, 0), &gameObject());
}

void BlocksManager::notePreviousSnakePos() {
    const SnakeMovement* snake = SM.get();
    if (const engine::GameObject* head = snake ? snake->head() : nullptr)
        previousSnakePos = glm::vec2(head->transform().position());
}

void BlocksManager::SpawnBarrier() {
    const engine::GameObject* prefab = BlockPrefab.get();
    if (!prefab) return;
    const float a = columnStep();
    const float y = getCreateItemTargetY();
    for (int k = -2; k <= 2; ++k) {
        place(*prefab, {2 * a * static_cast<float>(k), y, 0});
        notePreviousSnakePos();
    }
}

void BlocksManager::SpawnBlock() {
    const engine::GameObject* prefab = BlockPrefab.get();
    if (!prefab) return;
    const float x = 2 * columnStep() * static_cast<float>(engine::Random::range(-2, 3));
    const glm::vec3 at{x, getCreateItemTargetY(), 0};
    // Exact comparison works because heights change in whole units: while the head is between 12
    // and 13, the same column gives the same position and is skipped.
    if (std::find(SimpleBoxPositions.begin(), SimpleBoxPositions.end(), at) == SimpleBoxPositions.end()) {
        SimpleBoxPositions.push_back(at);
        engine::GameObject& block = place(*prefab, at);
        block.setName(block_tags::kSimpleBox);
        block.setTag(block_tags::kSimpleBox);
        block.setLayer("Default");
        auto* body = block.getComponent<engine::Rigidbody2D>();
        if (!body) body = &block.addComponent<engine::Rigidbody2D>();
        body->setConstraints(engine::kFreezeAll);
    }
    while (SimpleBoxPositions.size() > kMaxSimpleBoxPositions) SimpleBoxPositions.pop_front();
}

void BlocksManager::SpawnLevelEnd() {
    const engine::GameObject* prefab = levelEndPrefab.get();
    if (!prefab) return;
    place(*prefab, {0, getCreateItemTargetY() + columnStep(), 0}).setActive(true);
    notePreviousSnakePos();
}

void BlocksManager::SetPreviousSnakePosAfterGameover() {
    // Only the height is taken, from the head that exists half a second later; with none, the old
    // value stays.
    invoke("PreviousPosInvoke", 0.5f, &BlocksManager::PreviousPosInvoke);
}

void BlocksManager::PreviousPosInvoke() {
    const SnakeMovement* snake = SM.get();
    if (const engine::GameObject* head = snake ? snake->head() : nullptr)
        previousSnakePos.y = head->transform().position().y;
}
