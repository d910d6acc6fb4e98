/*
 * Gives each ball a random amount at start, shows it on the ball's text, and destroys the ball on
 * any touch or when it is too far below the head.
 */
#include "modes/block/food_behavior.hpp"

#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/snake_movement.hpp"

void FoodBehavior::start() {
    SM = SnakeMovement::findIn(gameObject().scene());
    foodAmount = engine::Random::range(1, 10);
    if (auto* text = gameObject().getComponentInChildren<engine::TextMesh>())
        text->text = std::to_string(foodAmount);
}

void FoodBehavior::update() {
    const SnakeMovement* snake = SM.get();
    const engine::GameObject* head = snake ? snake->head() : nullptr;
    // The difference is negative once the ball is below the head; without a head the ball stays.
    if (head && transform().position().y - head->transform().position().y < AutoDestroy::kBelowHeadLimit)
        engine::destroy(gameObject());
}

// The head that touched it has counted it first; anything else that touches it takes it away.
void FoodBehavior::onTriggerEnter2D(engine::Collider2D&) { engine::destroy(gameObject()); }
