/*
 * Starts and steers sounds through the mixer while holding nothing but voice ids: one for the
 * source's own clip and a list for one-shots. level() combines volume, mute and scale, and
 * applyVolume() sends the result to the held voices after a change. Audio::current() throws
 * without a mixer, so exists() is asked first.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio.hpp"

#include <algorithm>

namespace engine {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    if (!Audio::exists()) return;
    Audio& audio = Audio::current();
    audio.setVolume(main_, level(1));
    for (const Voice& v : oneShots_.list) audio.setVolume(v.id, level(v.scale));
}

void AudioSource::forgetFinished() {
    if (!Audio::exists()) return;
    Audio& audio = Audio::current();
    std::erase_if(oneShots_.list, [&](const Voice& v) { return !audio.playing(v.id); });
}

void AudioSource::play() {
    if (!Audio::exists()) return;
    Audio& audio = Audio::current();
    audio.stop(main_);
    main_ = 0;
    if (AudioClip* c = clip_.get()) main_ = audio.play(*c, level(1), loop_);
}

void AudioSource::playOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!Audio::exists()) return;
    AudioClip* c = clip.get();
    if (!c) return;
    // Ended one-shots are dropped here, which keeps the list from growing with each shot fired.
    forgetFinished();
    // Scales above 1 are kept: volume 0.4 at scale 2 plays at 0.8.
    const float scale = std::max(0.0f, volumeScale);
    if (const auto id = Audio::current().play(*c, level(scale), false)) oneShots_.list.push_back({id, scale});
}

void AudioSource::stop() {
    if (!Audio::exists()) {
        // A new mixer numbers its voices from 1 again, so an id kept from an old one could match a
        // stranger's sound.
        main_ = 0;
        oneShots_.list.clear();
        return;
    }
    Audio& audio = Audio::current();
    audio.stop(main_);
    main_ = 0;
    for (const Voice& v : oneShots_.list) audio.stop(v.id);
    oneShots_.list.clear();
}

bool AudioSource::isPlaying() const {
    if (!Audio::exists()) return false;
    const Audio& audio = Audio::current();
    if (audio.playing(main_)) return true;
    return std::any_of(oneShots_.list.begin(), oneShots_.list.end(),
                       [&](const Voice& v) { return audio.playing(v.id); });
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

}  // namespace engine
