/*
 * Runs a task after a delay as a coroutine on the given component; delay and task are by-value
 * parameters, so the coroutine keeps its own.
 */
#include "config/timer.hpp"

#include "engine/object/component.hpp"
#include "engine/object/routine.hpp"

namespace {

engine::Routine runLater(float delay, Timer::Task task) {
    co_await engine::WaitSeconds{delay};
    if (task) task();
}

}  // namespace

void Timer::Schedule(engine::Component& _behaviour, float delay, Task task) {
    behaviour = engine::Ref<engine::Component>(&_behaviour);
    _behaviour.startRoutine(runLater(delay, std::move(task)));
}
