/*
 * The static calls reach the player through the instance that awake sets. The switch lives in
 * CPlayerPrefs, so it can be read and stored with no player present. Turning it off mutes the
 * player's two sources; effects are still sent to them.
 */
#include "config/sound.hpp"

#include "config/player_prefs.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"

namespace {

Sound* player() { return Sound::instance.get().get(); }

engine::Ref<engine::AudioClip> clipAt(const std::vector<engine::Ref<engine::AudioClip>>& clips, int index,
                                      const char* what) {
    // A clip list may be shorter than its enum: index 7 among 7 clips logs an error and gives an
    // empty reference, which callers test for.
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        engine::Log::errorf("{}: no clip {} among {}", what, index, clips.size());
        return {};
    }
    return clips[static_cast<std::size_t>(index)];
}

}  // namespace

void Sound::awake() {
    // The last player to wake takes over the instance.
    instance = engine::Ref<Sound>(this);
    // Two sources of its own when the scene gave it none.
    if (!audioSource)
        audioSource = engine::Ref<engine::AudioSource>(gameObject().addComponent<engine::AudioSource>());
    if (!loopAudioSource) {
        auto& loop = gameObject().addComponent<engine::AudioSource>();
        loop.setLoop(true);
        loopAudioSource = engine::Ref<engine::AudioSource>(loop);
    }
}

// Brings the stored switch onto the sources that awake made sure of.
void Sound::start() { apply(IsEnabled()); }

void Sound::PlayButton(Button type) {
    Sound* s = player();
    if (!s) return;
    engine::Ref<engine::AudioClip> clip = clipAt(s->buttonClips, static_cast<int>(type), "Sound.PlayButton");
    if (clip && s->audioSource) s->audioSource->playOneShot(clip);
}

void Sound::Play(Others type, float volume) {
    Sound* s = player();
    if (!s || !s->audioSource) return;
    s->audioSource->setVolume(volume);
    engine::Ref<engine::AudioClip> clip = clipAt(s->otherClips, static_cast<int>(type), "Sound.Play");
    if (clip) s->audioSource->playOneShot(clip);
}

void Sound::Play(engine::AudioSource& source) {
    // The caller's source is not muted by apply, so the switch is checked here, and only at the
    // moment of starting.
    if (IsEnabled()) source.play();
}

bool Sound::IsEnabled() { return CPlayerPrefs::GetBool(kEnabledKey, true); }

void Sound::SetEnabled(bool enabled) {
    CPlayerPrefs::SetBool(kEnabledKey, enabled);
    if (Sound* s = player()) s->apply(enabled);
}

void Sound::apply(bool enabled) {
    if (audioSource) audioSource->setMute(!enabled);
    if (loopAudioSource) loopAudioSource->setMute(!enabled);
}
