/*
 * Expands a 64-bit seed into four words of state and draws every number, whole or fractional, from
 * next(). Each draw advances the state once, so adding or dropping a draw shifts all later
 * results.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie between 1 and 31, since shifting by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Rng::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would yield zeros forever, because next() only shifts, rotates and xors
    // it.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Rng::next() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Rng::range(int a, int b) {
    if (b <= a) return a;
    // Widening first keeps b - a from overflowing when the bounds are far apart. The product's top
    // half is the offset: for range(0, 10), a draw of 0x80000000 gives 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-shift; the tiny bias is irrelevant for a game and keeps draws one call each.
    const std::uint64_t r = (static_cast<std::uint64_t>(next()) * span) >> 32;
    return static_cast<int>(a + static_cast<std::int64_t>(r));
}

float Rng::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 occur.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

float Rng::range(float a, float b) { return a + (b - a) * value(); }

Rng& Random::generator() {
    static Rng rng(1);
    return rng;
}

}  // namespace engine
