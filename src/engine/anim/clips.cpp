/*
 * Builds short clips from a few keys whose times scale with the requested length, so a longer clip
 * keeps its shape.
 */
#include "engine/anim/clips.hpp"

namespace engine {

Clip popIn(float length) {
    const float peak = 0.6f * length;
    return Clip(length)
        .scale({{0, 0.8f}, {peak, 1.05f, Ease::QuadOut}, {length, 1, Ease::QuadInOut}})
        .fade({{0, 0}, {peak, 1, Ease::QuadOut}});
}

Clip popOut(float length) {
    const float peak = 0.3f * length;
    // The fade repeats alpha 1 at peak to hold the object visible through the swell: at 0.2 s it
    // starts fading at 0.06 s.
    return Clip(length)
        .scale({{0, 1}, {peak, 1.05f, Ease::QuadOut}, {length, 0.8f, Ease::QuadIn}})
        .fade({{0, 1}, {peak, 1}, {length, 0, Ease::QuadIn}});
}

Clip pulse(float peak, float length) {
    return Clip(length).scale({{0, 1}, {0.4f * length, peak, Ease::QuadOut}, {length, 1, Ease::QuadIn}});
}

Clip shake(float amplitude, float length) {
    // Swings of falling width, evenly spaced, back to rest at the end.
    constexpr float kSwings[] = {0, 1, -1, 0.6f, -0.6f, 0.25f, 0};
    constexpr int kCount = sizeof(kSwings) / sizeof(kSwings[0]);
    std::vector<Key<glm::vec3>> keys;
    keys.reserve(kCount);
    // Seven values make six gaps, hence kCount - 1: over 0.3 s the keys fall 0.05 s apart and the
    // last lands on the length.
    for (int i = 0; i < kCount; ++i)
        keys.push_back(
            {length * static_cast<float>(i) / (kCount - 1), glm::vec3(amplitude * kSwings[i], 0, 0)});
    return Clip(length).move(std::move(keys));
}

}  // namespace engine
