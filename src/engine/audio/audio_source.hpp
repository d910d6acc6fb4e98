// A component that plays sounds from its object: one clip of its own, started with play() and
// looped if asked, and any number of one-shots over it. Its volume and mute apply at once to all
// that it is playing; muting keeps the sounds running silently. Disabling or destroying it stops
// them.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/object/component.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(const Ref<AudioClip>& clip) : clip_(clip) {}

    Ref<AudioClip> clip() const { return clip_; }
    void setClip(const Ref<AudioClip>& clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect at the next play().
    void setLoop(bool loop) { loop_ = loop; }
    // Plays the clip when the source is enabled.
    bool playOnAwake = false;

    // Starts the source's clip from the beginning, stopping it if it was playing.
    void play();
    // Plays a clip once over whatever plays, at this source's volume times `volumeScale`.
    void playOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    void stop();
    // The clip or a one-shot is still sounding (or would be, on a machine without sound).
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    struct Voice {
        std::uint64_t id;
        float scale;
    };
    // A copy of a source starts silent: voices belong to the source that played them.
    struct Voices {
        std::vector<Voice> list;
        Voices() = default;
        Voices(const Voices&) {}
        Voices& operator=(const Voices&) { return *this; }
    };
    float level(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void applyVolume();
    void forgetFinished();

    Ref<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    std::uint64_t main_ = 0;
    Voices oneShots_;
};

}  // namespace engine
