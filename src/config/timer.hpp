// Delayed tasks: run a function once, some seconds of game time from now, on a component's
// behalf. The task is a routine of that component, so it is dropped when the component is
// destroyed or its object deactivated first, and it waits while game time stands still.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"

#include <functional>

namespace engine {
class Component;
}

class Timer {
public:
    using Task = std::function<void()>;

    // A delay of 0 runs the task on the next frame.
    static void Schedule(engine::Component& _behaviour, float delay, Task task);

    // The component that was given the last task.
    static inline engine::ClassState<engine::Ref<engine::Component>> behaviour{};
};
