/*
 * Sorts a snake part's contacts by the other object's tag and by whether the part is the head at
 * that moment. The head spends itself on blocks, eats food and ends the level; a part behind it
 * reacts to single blocks alone. Contacts are ignored unless start has found the SnakeMovement. In
 * hitBlock the next head is made ready before the old one is destroyed, and the spent parts leave
 * BodyParts last.
 */
#include "modes/block/hit_box_behavior.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/food_behavior.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/snake_movement.hpp"

#include <cmath>

void HitBoxBehavior::start() {
    if (engine::GameObject* parent = gameObject().parent())
        SM = engine::Ref<SnakeMovement>(parent->getComponentInParent<SnakeMovement>());
}

bool HitBoxBehavior::isHead() const {
    const SnakeMovement* snake = SM.get();
    // The role moves on: head() gives the first part that still exists, so a follower starts to
    // answer true once those in front are gone.
    return snake && snake->head() == &gameObject();
}

void HitBoxBehavior::onCollisionEnter2D(const engine::Collision2D& c) {
    SnakeMovement* snake = SM.get();
    engine::GameObject* other = c.gameObject.get();
    if (!snake || snake->BodyParts.empty() || !other) return;
    if (other->compareTag(block_tags::kLevelEnd)) {
        if (isHead()) snake->levelGameOver();
        return;
    }
    const bool simple = other->compareTag(block_tags::kSimpleBox);
    if ((simple || other->compareTag(block_tags::kBox)) && isHead()) {
        hitBlock(c, *other);
        return;
    }
    if (simple) {
        // A part behind the head that brushes a single block leaves it where it stands.
        if (c.collider.get() && c.otherCollider.get())
            engine::Physics2D::ignoreCollision(*c.otherCollider, *c.collider);
        if (auto* block = other->getComponent<AutoDestroy>()) block->dontMove = true;
    }
}

void HitBoxBehavior::hitBlock(const engine::Collision2D& c, engine::GameObject& block) {
    SnakeMovement& snake = *SM;
    snake.burstAt(glm::vec3(c.contactCount > 0 ? c.contact(0).point : glm::vec2(transform().position()), 0));
    snake.playHitMusic();

    // The head goes, and with it every part pressed against the block behind it.
    const glm::vec3 centre = block.transform().position();
    // The head always counts, and the walk stops at the first part out of reach. With the block's
    // centre at y 10, all in one column and the head at 9.7, a part at 9.45 is 0.55 away and
    // counts, while one at 9.2 is 0.8 away and does not: n is 2.
    std::size_t n = 1;
    while (n < snake.BodyParts.size()) {
        const engine::GameObject* part = snake.BodyParts[n].get();
        if (!part) break;
        const glm::vec3 p = part->transform().position();
        if (std::abs(p.x - centre.x) > kPressedReach || std::abs(p.y - centre.y) > kPressedReach) break;
        ++n;
    }
    engine::GameObject* count = snake.PartsAmountTextMesh.get();
    if (n < snake.BodyParts.size()) {
        if (engine::GameObject* next = snake.BodyParts[n].get()) {
            if (count) {
                count->setParent(next);
                count->transform().setLocalPosition({0, SnakeMovement::kCountHeight, 0});
            }
            // The next part takes over the trail here. AddBodyPart made it with its collider off
            // and its body asleep, so both are turned on for it to meet blocks and food as the
            // head.
            snake.removeFirstBodypart();
            if (auto* circle = next->getComponent<engine::CircleCollider2D>()) circle->setEnabled(true);
            if (auto* body = next->getComponent<engine::Rigidbody2D>()) body->wakeUp();
        }
    } else if (count) {
        count->setParent(nullptr);
    }
    // Only now that the count has left it: destroying an object takes its children along.
    engine::destroy(gameObject());

    GameController::SCORE = GameController::SCORE + static_cast<int>(n);
    if (auto* hit = block.getComponent<AutoDestroy>()) {
        // One life goes for each part spent, matched by the score: life 5 and n 2 leave 3 and add
        // 2.
        hit->life -= static_cast<int>(n);
        hit->UpdateText();
        hit->SetBoxColor();
    }
    for (std::size_t i = 0; i < n && !snake.BodyParts.empty(); ++i) {
        // The old head is being destroyed already, so it is merely dropped from the list.
        if (engine::GameObject* part = snake.BodyParts.front().get())
            if (!part->destroying()) engine::destroy(*part);
        snake.BodyParts.pop_front();
    }
}

void HitBoxBehavior::onTriggerEnter2D(engine::Collider2D& other) {
    SnakeMovement* snake = SM.get();
    if (!snake || snake->BodyParts.empty() || !isHead()) return;
    engine::GameObject& o = other.gameObject();
    if (!o.compareTag(block_tags::kFood)) return;
    // Food without a FoodBehavior adds no parts but is still eaten. New parts join at the tail, so
    // this part stays the head throughout.
    if (const auto* food = o.getComponent<FoodBehavior>())
        for (int i = 0; i < food->foodAmount; ++i) snake->AddBodyPart();
    snake->playEatFood();
    snake->burstAt(o.transform().position());
    engine::destroy(o);
}
