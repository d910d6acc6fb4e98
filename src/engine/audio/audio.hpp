// The mixer: loads clips by name and plays them on a fixed set of channels, two of them kept for
// looping sounds such as music so that a burst of effects never cuts them off. Without a sound
// device it says so once and goes on in silence, still keeping time, so that whether a sound is
// playing reads the same as it would with one.
//
// One mixer at a time, made by the app and reached through Audio::current(). Main thread only.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Audio {
public:
    static constexpr int kChannels = 32;
    static constexpr int kLoopChannels = 2;

    // With `useDevice` false it stays silent without a word, as the test driver wants.
    explicit Audio(bool useDevice = true);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    static Audio& current();
    static bool exists() { return current_ != nullptr; }

    bool hasDevice() const;

    // Loaded once: assets/sounds/NAME.wav, else NAME.recipe made by the synthesizer. An empty
    // ref, and one error line, when there is neither or it cannot be read.
    Ref<AudioClip> clip(const std::string& name);
    Ref<AudioClip> addClip(const std::string& name, Pcm pcm);

    // Voices, for sources. An id of 0 means nothing was played (no free channel, or no clip).
    std::uint64_t play(const AudioClip& clip, float volume, bool loop);
    void stop(std::uint64_t voice);
    void setVolume(std::uint64_t voice, float volume);
    bool playing(std::uint64_t voice) const;
    int voicesPlaying() const;

    // Seconds that the silent mixer counts in: the runtime's unscaled time when there is one.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

private:
    struct Device;
    struct Channel {
        std::uint64_t voice = 0;
        double start = 0;
        double length = 0;
        bool loop = false;
        float volume = 1;
        std::string clip;
    };
    Ref<AudioClip> putClip(const std::string& name, std::unique_ptr<AudioClip> clip);
    double now() const;
    int freeChannel(bool loop) const;
    bool channelBusy(int channel) const;
    void applyVolume(int channel);

    static Audio* current_;
    std::unique_ptr<Device> device_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<std::thread> makers_;  // the threads that make synthesized clips
    std::vector<Channel> channels_;
    std::uint64_t nextVoice_ = 1;
    std::function<double()> clock_;
};

}  // namespace engine
