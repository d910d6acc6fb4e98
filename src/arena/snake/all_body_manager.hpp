// The registry of every snake's body manager in the scene. Once a physics step it moves every
// registered body along its head's path, in the order the bodies joined.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <vector>

class BodyManager;

class AllBodyManager : public engine::Behaviour<AllBodyManager> {
public:
    static inline engine::ClassState<std::vector<engine::Ref<BodyManager>>> AllBodyMan{};

    static void add_all_body_man(BodyManager& manager);
    static void remove_all_body_man(BodyManager* manager);

    void awake() override;
    void fixedUpdate() override;
};
