// The background music of the portrait modes: one track drawn from its list, looping on a source
// of its own. It starts a track when it starts, and the modes ask for another when a game is set
// up.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <vector>

class CommonMusicManager : public engine::Behaviour<CommonMusicManager> {
public:
    static inline engine::ClassState<engine::Ref<CommonMusicManager>> _instance{};

    engine::Ref<engine::AudioSource> snakeAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> arrBgMusic;

    void start() override;
    // A track drawn evenly from the list; nothing when the drawn entry is empty.
    void changeBgMusic();
};
