// The finish line across the road (its object is tagged "FinishGoal"): a line of `halfWidth` on
// either side of its object, across its up axis. A flying plane pays its lap when it crosses it.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

#include <utility>

class FinishGoal : public engine::Behaviour<FinishGoal> {
public:
    static inline engine::ClassState<engine::Ref<FinishGoal>> instance{};
    float halfWidth = 0.6f;

    void awake() override { instance = engine::Ref<FinishGoal>(this); }
    std::pair<glm::vec2, glm::vec2> line() const;
};
