// A bar between two columns: it stops the snake's drag across it, and goes once it has fallen far
// below the head.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

class SnakeMovement;

class AutoDestroyBar : public engine::Behaviour<AutoDestroyBar> {
public:
    engine::Ref<SnakeMovement> SM;

    void start() override;
    void update() override;
};
