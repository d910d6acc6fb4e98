// Game time. A frame is 1/60 s of game time and a physics step 0.05 s, whatever the display does;
// the platform decides how many frames to run for the real time that passed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kFixedStep = 0.05;

    // Game time in seconds: the step's time inside a physics step, the frame's time elsewhere.
    static float time();
    static double timeExact();
    static float deltaTime();
    static float fixedDeltaTime() { return static_cast<float>(kFixedStep); }
    static float unscaledTime();
    static float unscaledDeltaTime();
    static std::uint64_t frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    // Fraction of a step that the drawn frame lies past the last physics step, 0 to 1.
    static float stepBlend();
};

// The wall clock, injected so that tests and the test driver can set it.
class WallClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point now();
    static void setSource(Source source);  // empty restores the system clock
    // Seconds since 1970.
    static double seconds();
};

}  // namespace engine
