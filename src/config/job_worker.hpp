// A holder for a hook that the merge scene calls when it starts, with its own name. Nothing in the
// game sets the hook; it is there for whoever wants to hear of scene entries.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <functional>
#include <string>

class JobWorker : public engine::Behaviour<JobWorker> {
public:
    static inline engine::ClassState<engine::Ref<JobWorker>> instance{};
    static inline engine::ClassState<std::function<void(const std::string&)>> onEnterScene{};

    void awake() override { instance = engine::Ref<JobWorker>(this); }
};
