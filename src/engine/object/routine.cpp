/*
 * Puts a routine to sleep by writing what it waits for into its promise; nothing here resumes it.
 * Each await_suspend calls prepare, then adds the one value its kind of wait needs.
 */
#include "engine/object/routine.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Rethrowing is how the current exception's type is found. It is logged and not passed on, so
    // the routine ends at its final suspend point.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::exception(fmt::format("routine: {}", e.what()));
    } catch (...) {
        Log::exception("routine threw");
    }
}

namespace {
Routine::promise_type& prepare(Routine::Handle h, Routine::Wait wait) {
    auto& p = h.promise();
    p.wait = wait;
    p.frame = Runtime::current().frameCount();
    p.condition = nullptr;
    return p;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
    prepare(h, Routine::Wait::Seconds).until = Runtime::current().frameTime() + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    prepare(h, Routine::Wait::RealSeconds).until = Runtime::current().realTime() + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const { prepare(h, Routine::Wait::Frame); }
// Reached only after await_ready found the condition false. The condition is copied into the
// promise after prepare has cleared the last one.
void WaitUntil::await_suspend(Routine::Handle h) const {
    prepare(h, Routine::Wait::Until).condition = condition;
}

}  // namespace engine
