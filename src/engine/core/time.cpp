/*
 * Answers time queries from the current Runtime, choosing the physics step's clock while a step
 * runs and the frame's clock otherwise. The wall clock is separate and reads a replaceable source.
 */
#include "engine/core/time.hpp"

#include "engine/scene/runtime.hpp"

namespace engine {

double Time::timeExact() {
    const Runtime& rt = Runtime::current();
    return rt.inFixedStep() ? rt.fixedTime() : rt.frameTime();
}
float Time::time() { return static_cast<float>(timeExact()); }
float Time::deltaTime() {
    const Runtime& rt = Runtime::current();
    return rt.inFixedStep() ? fixedDeltaTime() : rt.frameDelta();
}
float Time::unscaledTime() { return static_cast<float>(Runtime::current().realTime()); }
// Always one nominal frame, 1/60 s, even inside a physics step, where deltaTime gives 0.05.
float Time::unscaledDeltaTime() { return static_cast<float>(kFrame); }
std::uint64_t Time::frameCount() { return Runtime::current().frameCount(); }
float Time::timeScale() { return Runtime::current().timeScale(); }
void Time::setTimeScale(float scale) { Runtime::current().setTimeScale(scale); }
float Time::stepBlend() { return Runtime::current().stepBlend(); }

namespace {
WallClock::Source& source() {
    static WallClock::Source s;
    return s;
}
}  // namespace

std::chrono::system_clock::time_point WallClock::now() {
    // An empty source means the system clock, so setting an empty function undoes an earlier
    // replacement.
    if (source()) return source()();
    return std::chrono::system_clock::now();
}
void WallClock::setSource(Source s) { source() = std::move(s); }
double WallClock::seconds() { return std::chrono::duration<double>(now().time_since_epoch()).count(); }

}  // namespace engine
