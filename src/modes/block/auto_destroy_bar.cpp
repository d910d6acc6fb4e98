/*
 * Removes a bar by the same distance limit as the blocks, using the snake found at start.
 */
#include "modes/block/auto_destroy_bar.hpp"

#include "engine/object/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/snake_movement.hpp"

void AutoDestroyBar::start() { SM = SnakeMovement::findIn(gameObject().scene()); }

void AutoDestroyBar::update() {
    const SnakeMovement* snake = SM.get();
    const engine::GameObject* head = snake ? snake->head() : nullptr;
    // Without a head there is nothing to measure from, so the bar stays.
    if (head && transform().position().y - head->transform().position().y < AutoDestroy::kBelowHeadLimit)
        engine::destroy(gameObject());
}
