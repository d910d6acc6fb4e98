/*
 * Plays named clips by pairing a table of channel records with the channels of SDL_mixer. play()
 * claims a free channel, writes its record and returns a voice id; stop(), setVolume() and
 * playing() search the records for that id. Ids count up and are not handed out twice by one
 * mixer, so an old id finds nothing once its channel has been reused. With a device, SDL_mixer
 * says whether a channel still sounds; without one, the record and now() decide. Synthesized clips
 * are made on threads that the destructor joins.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/recipe.hpp"
#include "engine/audio/wav.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/storage/atomic_file.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace engine {

struct Audio::Device {
    std::map<std::string, Mix_Chunk*> chunks;  // by clip name, made when a clip first plays

    // The order matters: channels are halted before the chunks they read are freed, and the chunks
    // go before the audio device is closed.
    ~Device() {
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Chunk* chunk(const AudioClip& clip) {
        auto it = chunks.find(clip.name());
        if (it != chunks.end()) return it->second;
        // For a synthesized clip pcm() blocks here until its worker is done, so the first play can
        // wait although loading did not. The bytes may go at return, because SDL_mixer decodes
        // them into a buffer of its own.
        const auto bytes = wavBytes(clip.pcm());
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!c) Log::errorf("the sound device refused the clip \"{}\": {}", clip.name(), Mix_GetError());
        // A refused clip is stored as null, so it is logged once and later plays fail quietly
        // until forget() removes the entry.
        chunks.emplace(clip.name(), c);
        return c;
    }
    void forget(const std::string& name) {
        auto it = chunks.find(name);
        if (it == chunks.end()) return;
        if (it->second) Mix_FreeChunk(it->second);
        chunks.erase(it);
    }
};

Audio* Audio::current_ = nullptr;

namespace {

// Sound libraries below SDL print their own complaints to standard error when there is no card
// (lines of "ALSA lib ..."), which would bury our one line about it. While the device opens,
// standard error goes to a file; afterwards everything but those lines is passed on.
class QuietStderr {
public:
    QuietStderr() {
        // Text already buffered belongs to the real standard error, so it is flushed before the
        // descriptor changes.
        std::fflush(stderr);
        file_ = std::tmpfile();
        if (!file_) return;
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) restore();
    }
    ~QuietStderr() {
        // A negative saved_ means standard error was not redirected, so there is nothing to pass
        // on.
        if (saved_ < 0) {
            if (file_) std::fclose(file_);
            return;
        }
        // The real stream has to be back before the lines are copied, or they would be written
        // into the file being read.
        restore();
        std::rewind(file_);
        char line[1024];
        while (std::fgets(line, sizeof line, file_))
            if (std::strncmp(line, "ALSA lib ", 9) != 0) std::fputs(line, stderr);
        std::fclose(file_);
    }

private:
    void restore() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace

Audio::Audio(bool useDevice) : channels_(kChannels) {
    // Thrown before current_ is changed. A constructor that throws does not run its destructor, so
    // the mixer already there stays registered.
    if (current_) throw std::logic_error("only one mixer at a time");
    current_ = this;
    if (!useDevice) return;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warnf("no sound device ({}); the game plays on in silence", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(Pcm::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warnf("no sound device ({}); the game plays on in silence", Mix_GetError());
        // Undone by hand, since no Device exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL_mixer starts with 8 channels; raising the number makes each index into channels_ a valid
    // mixer channel too.
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
}

Audio::~Audio() {
    // Every maker is joined, so no thread of the mixer outlives it, not even one that is ending.
    for (std::thread& maker : makers_) maker.join();
    device_.reset();
    clips_.clear();
    current_ = nullptr;
}

Audio& Audio::current() {
    if (!current_) throw std::logic_error("no mixer");
    return *current_;
}

bool Audio::hasDevice() const { return device_ != nullptr; }

// Found clips are answered from clips_. Failures are not stored, so asking again looks for the
// file again and logs again.
Ref<AudioClip> Audio::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return Ref<AudioClip>(it->second.get());
    Pcm pcm;
    std::string error;
    if (auto wav = Assets::find("sounds/" + name + ".wav")) {
        if (!readWav(*wav, pcm, error)) {
            Log::errorf("cannot read the sound {}: {}", wav->string(), error);
            return {};
        }
    } else if (auto file = Assets::find("sounds/" + name + ".recipe")) {
        std::string text;
        Recipe recipe;
        if (readFile(*file, text, error) != ReadResult::Ok || !parseRecipe(text, recipe, error)) {
            Log::errorf("cannot make the sound {}: {}", file->string(), error);
            return {};
        }
        // Music takes a good part of a second to make; the scene goes on loading meanwhile, and
        // the clips a scene asks for are made side by side.
        const auto samples = static_cast<std::size_t>(std::lround(recipe.length * Pcm::kRate));
        // The task owns the recipe, so the thread needs nothing from this stack frame. The sample
        // count is taken above, before the move empties the recipe.
        std::packaged_task<Pcm()> make([recipe = std::move(recipe)] { return synthesize(recipe); });
        std::shared_future<Pcm> made = make.get_future().share();
        makers_.emplace_back(std::move(make));
        return putClip(name, std::make_unique<AudioClip>(name, samples, std::move(made)));
    } else {
        Log::errorf("no sound named \"{}\" (sounds/{}.wav or .recipe in the assets)", name, name);
        return {};
    }
    return addClip(name, std::move(pcm));
}

Ref<AudioClip> Audio::addClip(const std::string& name, Pcm pcm) {
    return putClip(name, std::make_unique<AudioClip>(name, std::move(pcm)));
}

Ref<AudioClip> Audio::putClip(const std::string& name, std::unique_ptr<AudioClip> clip) {
    if (clips_.count(name)) {
        // The old samples go: whatever still plays them stops first.
        for (auto& ch : channels_)
            if (ch.voice && ch.clip == name) stop(ch.voice);
        // Chunks are cached by name, so a chunk left here would go on playing the old samples
        // under the new clip's name.
        if (device_) device_->forget(name);
    }
    auto& slot = clips_[name];
    slot = std::move(clip);
    return Ref<AudioClip>(slot.get());
}

// A clock that was set wins, then the runtime's time, then a steady clock that counts from the
// first call to reach it.
double Audio::now() const {
    if (clock_) return clock_();
    if (Runtime::exists()) return Runtime::current().realTime();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A finished sound keeps its record until the channel is claimed again, so a nonzero voice alone
// does not mean busy. Without a device, a 2 second clip started at 10 is busy until the clock
// reads 12, and a loop until it is stopped.
bool Audio::channelBusy(int channel) const {
    const Channel& ch = channels_[static_cast<std::size_t>(channel)];
    if (!ch.voice) return false;
    if (device_) return Mix_Playing(channel) != 0;
    return ch.loop || now() < ch.start + ch.length;
}

// A loop that finds both of its channels taken falls through to the effect channels, 2 to 31. The
// result is -1 when nothing is free; no playing sound is cut off to make room.
int Audio::freeChannel(bool loop) const {
    // Loops go to their own channels first; effects never take those.
    if (loop)
        for (int i = 0; i < kLoopChannels; ++i)
            if (!channelBusy(i)) return i;
    for (int i = kLoopChannels; i < kChannels; ++i)
        if (!channelBusy(i)) return i;
    return -1;
}

void Audio::applyVolume(int channel) {
    if (!device_) return;
    const Channel& ch = channels_[static_cast<std::size_t>(channel)];
    // One-shots can ask for more than full volume, so the level is clamped here: 0.5 becomes 64 of
    // SDL_mixer's 128, and 1.6 becomes 128.
    const float level = std::clamp(ch.volume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

std::uint64_t Audio::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    const int channel = freeChannel(loop);
    if (channel < 0) return 0;
    Channel& ch = channels_[static_cast<std::size_t>(channel)];
    // The record is filled first because applyVolume() reads the volume from it. Each failure
    // below clears it again, or the channel would keep a voice nobody was given.
    ch = Channel{nextVoice_++, now(), clip.length(), loop, volume, clip.name()};
    if (device_) {
        Mix_Chunk* chunk = device_->chunk(clip);
        if (!chunk) {
            ch = Channel{};
            return 0;
        }
        // A mixer channel keeps the volume of its last sound, so the new one is set before
        // playback starts.
        applyVolume(channel);
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            ch = Channel{};
            return 0;
        }
    }
    return ch.voice;
}

void Audio::stop(std::uint64_t voice) {
    // Unclaimed channels carry voice 0, so without this check an id of 0 would match all of them.
    if (!voice) return;
    for (int i = 0; i < kChannels; ++i) {
        Channel& ch = channels_[static_cast<std::size_t>(i)];
        if (ch.voice != voice) continue;
        if (device_) Mix_HaltChannel(i);
        ch = Channel{};
    }
}

void Audio::setVolume(std::uint64_t voice, float volume) {
    if (!voice) return;
    for (int i = 0; i < kChannels; ++i) {
        Channel& ch = channels_[static_cast<std::size_t>(i)];
        if (ch.voice != voice) continue;
        ch.volume = volume;
        applyVolume(i);
    }
}

bool Audio::playing(std::uint64_t voice) const {
    if (!voice) return false;
    for (int i = 0; i < kChannels; ++i)
        if (channels_[static_cast<std::size_t>(i)].voice == voice) return channelBusy(i);
    return false;
}

int Audio::voicesPlaying() const {
    int n = 0;
    for (int i = 0; i < kChannels; ++i) n += channelBusy(i) ? 1 : 0;
    return n;
}

}  // namespace engine
