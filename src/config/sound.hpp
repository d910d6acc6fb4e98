// The sound-effect player of a scene: button clicks and the effects of the modes, played once on
// its source, and the switch that turns them all off, which outlasts the run. Reached through the
// class-wide instance; with no player in the scene the calls do nothing.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <vector>

class Sound : public engine::Behaviour<Sound> {
public:
    enum class Button { Default = 0 };
    enum class Others {
        Goal = 0,
        Merge = 1,
        Return = 2,
        Start = 3,
        Unswap = 4,
        Buy = 5,
        MergeNew = 6,
        LevelUp = 7
    };
    static constexpr const char* kEnabledKey = "sound_enabled";

    static inline engine::ClassState<engine::Ref<Sound>> instance{};

    // One-shot effects; the second source is for a looping sound of the scene. A player made
    // without them makes its own.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> loopAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> buttonClips;  // by Sound::Button
    std::vector<engine::Ref<engine::AudioClip>> otherClips;   // by Sound::Others

    // The click of that kind, once.
    static void PlayButton(Button type);
    // An effect once, at this volume (which stays the source's volume).
    static void Play(Others type, float volume);
    // Plays a source of the caller's, only while sound is on.
    static void Play(engine::AudioSource& source);

    static bool IsEnabled();
    // Stores the switch and applies it at once: both sources are muted exactly while it is off.
    static void SetEnabled(bool enabled);

    void awake() override;
    void start() override;

private:
    void apply(bool enabled);
};
