/*
 * Counts time while the game runs and then lays one row of food ahead of the head, deciding each
 * of the five columns by its own draw. Columns and the stop at the level end are shared with
 * BlocksManager, so food lines up with the blocks.
 */
#include "modes/block/food_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/blocks_manager.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/snake_movement.hpp"

#include <cmath>

namespace {

// The circle's radius is a quarter of a column's width, so blocks in neighbouring columns do not
// count.
bool underBlock(glm::vec2 at, float a) {
    for (const auto& c : engine::Physics2D::overlapCircle(at, a * 0.5f)) {
        const engine::Collider2D* collider = c.get();
        if (!collider) continue;
        const engine::GameObject& o = collider->gameObject();
        if (o.compareTag(block_tags::kBox) || o.compareTag(block_tags::kSimpleBox)) return true;
    }
    return false;
}

}  // namespace

void FoodManager::start() { SM = SnakeMovement::findIn(gameObject().scene()); }

void FoodManager::update() {
    using G = GameController;
    if (G::bPause || G::gameState != G::GameState::GAME) return;
    const SnakeMovement* snake = SM.get();
    const float rate = snake ? snake->getSpeedRate() : 1;
    // At a speed rate of 2 the default 1.5 seconds become 0.75.
    if (thisTime < timeBetweenFoodSpawn / rate) {
        thisTime += engine::Time::deltaTime();
    } else {
        SpawnFood(false);
        thisTime = 0;
    }
}

void FoodManager::SpawnFood(bool bFirstLine) {
    if (BlocksManager::bCreateGuanQiaEnd) return;
    const engine::GameObject* prefab = FoodPrefab.get();
    if (!prefab) return;
    const float a = BlocksManager::columnStep();
    float y = 0;
    if (bFirstLine) {
        y = 10 - 4 * a;
    } else {
        const SnakeMovement* snake = SM.get();
        if (const engine::GameObject* head = snake ? snake->head() : nullptr)
            y = std::trunc(head->transform().position().y) - 2 * a + 10;
    }
    // From 100 on, the range drawn from below would be empty or negative.
    if (appearanceFrequency > 99) return;
    for (int k = -2; k <= 2; ++k) {
        // A frequency of 90 draws from 0 to 10 and keeps values below 1: about one chance in ten
        // per column.
        if (engine::Random::range(0.0f, static_cast<float>(100 - appearanceFrequency)) >= 1) continue;
        const glm::vec2 at{2 * a * static_cast<float>(k), y};
        // Food inside a block could be neither seen nor reached.
        if (underBlock(at, a)) continue;
        engine::instantiate(*prefab, {at, 0}, glm::quat(1, 0, 0, 0), &gameObject());
    }
}
