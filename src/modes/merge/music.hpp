// The merge game's background music: a calm loop while the planes fly at their own pace and a
// brisker one during speed x2. A change of loop fades the old one out first; the player's music
// switch is remembered.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/routine.hpp"

#include <vector>

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

class Music : public engine::Behaviour<Music> {
public:
    enum class Type { None = 0, MainMusic = 1, SpeedX2 = 2 };
    static constexpr float kFadeStep = 0.2f;
    static constexpr float kFadeWait = 0.1f;

    static inline engine::ClassState<engine::Ref<Music>> instance{};

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> musicClips;  // by Type
    Type currentType = Type::None;

    void awake() override;

    void Play(Type type);
    void Play() { Play(currentType); }
    void Stop();
    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled, bool updateMusic);
    void UpdateSetting();

private:
    engine::Routine fadeTo(Type type);
    int fading_ = 0;
};
