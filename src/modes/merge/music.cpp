/*
 * Plays one looping clip at a time and changes clips through a fade routine. Play decides whether
 * a change is needed and replaces a fade already running; fadeTo lowers the volume, swaps the clip
 * and records the new type. The stored music switch is read again whenever playback is about to
 * start.
 */
#include "modes/merge/music.hpp"

#include "engine//audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "modes/merge/quintale_utils.hpp"

void Music::awake() {
    instance = engine::Ref<Music>(this);
    if (!audioSource) audioSource = getComponent<engine::AudioSource>();
}

bool Music::IsEnabled() { return Quintale::Utils::IsMusicEnabled(); }

void Music::SetEnabled(bool enabled, bool updateMusic) {
    Quintale::Utils::SetMusicEnabled(enabled);
    if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    // Switching music back on resumes the last recorded type; with None, Play does nothing.
    if (IsEnabled())
        Play(currentType);
    else
        source->stop();
}

void Music::Stop() {
    if (engine::AudioSource* source = audioSource.get()) source->stop();
}

void Music::Play(Type type) {
    if (type == Type::None) return;
    engine::AudioSource* source = audioSource.get();
    if (!source) {
        engine::Log::warning("Music: no audio source to play on");
        return;
    }
    if (type == currentType && source->isPlaying()) return;
    if (fading_) stopRoutine(fading_);
    fading_ = startRoutine(fadeTo(type));
}

engine::Routine Music::fadeTo(Type type) {
    engine::AudioSource* source = audioSource.get();
    while (source && source->isPlaying() && source->volume() >= 0.1f) {
        source->setVolume(source->volume() - kFadeStep);
        // From full volume the 0.2 steps take about half a second.
        co_await engine::WaitSeconds{kFadeWait};
        // Looked up again because the source may have gone during the wait.
        source = audioSource.get();
    }
    if (!source) co_return;
    source->stop();
    // Recorded even while music is off, so UpdateSetting knows which loop to start later.
    currentType = type;
    const auto index = static_cast<std::size_t>(type);
    source->setClip(index < musicClips.size() ? musicClips[index] : engine::Ref<engine::AudioClip>());
    source->setLoop(true);
    if (IsEnabled()) source->play();
    source->setVolume(1);
    fading_ = 0;
}
