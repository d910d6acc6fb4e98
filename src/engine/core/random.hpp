// The one source of randomness. Everything random in the game draws from the generator of the
// running app, which is seeded once, so one seed and one list of inputs give one game.
#pragma once

#include <cstdint>

namespace engine {

// xoshiro128** with splitmix64 seeding: small, fast and the same on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t next();
    // Uniform integer in [a, b); returns a when b <= a.
    int range(int a, int b);
    // Uniform float in [a, b], both bounds reachable.
    float range(float a, float b);
    // Uniform float in [0, 1], both bounds reachable.
    float value();

private:
    std::uint32_t s_[4]{};
};

// The app-wide generator. Seeded by the app at start.
class Random {
public:
    static Rng& generator();
    static void seed(std::uint64_t seed) { generator().reseed(seed); }
    static int range(int a, int b) { return generator().range(a, b); }
    static float range(float a, float b) { return generator().range(a, b); }
    static float value() { return generator().value(); }
};

}  // namespace engine
