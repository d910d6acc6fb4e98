// The colour game's background music: the track of the level being played, or a random one past
// the last track, looping on the source of its own object.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <vector>

class ColorModeMusicManager : public engine::Behaviour<ColorModeMusicManager> {
public:
    static inline engine::ClassState<engine::Ref<ColorModeMusicManager>> _instance{};

    std::vector<engine::Ref<engine::AudioClip>> arrBgMusic;

    // Which track a level plays: level - 1 while there is one, a random one after the last, the
    // first below level 1.
    static int trackFor(int level, int tracks);
    void changeBgMusic(int level);

    void start() override;
    void onDestroy() override;
};
