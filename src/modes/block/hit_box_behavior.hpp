// What happens when a part of the block snake touches something: the head breaks into a block and
// is spent with the parts pressed behind it, eats food, or reaches the level end.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

class SnakeMovement;

class HitBoxBehavior : public engine::Behaviour<HitBoxBehavior> {
public:
    // How close behind the block, across and along, a part lies to be spent with the head.
    static constexpr float kPressedReach = 0.6f;

    engine::Ref<SnakeMovement> SM;

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& c) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool isHead() const;
    void hitBlock(const engine::Collision2D& c, engine::GameObject& block);
};
