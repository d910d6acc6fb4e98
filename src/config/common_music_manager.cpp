/*
 * Finds or adds an audio source on its own object, then loops a randomly drawn track on it.
 */
#include "config/common_music_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"

void CommonMusicManager::start() {
    _instance = engine::Ref<CommonMusicManager>(this);
    engine::AudioSource* own = getComponent<engine::AudioSource>();
    if (!own) own = &gameObject().addComponent<engine::AudioSource>();
    snakeAudioSource = engine::Ref<engine::AudioSource>(own);
    // Comes last, because changeBgMusic() returns at once while snakeAudioSource is unset.
    changeBgMusic();
}

void CommonMusicManager::changeBgMusic() {
    if (arrBgMusic.empty() || !snakeAudioSource) return;
    const int drawn = engine::Random::range(0, static_cast<int>(arrBgMusic.size()));
    const engine::Ref<engine::AudioClip>& track = arrBgMusic[static_cast<std::size_t>(drawn)];
    // An empty entry leaves the source as it was, so a track already playing goes on.
    if (!track) return;
    snakeAudioSource->setClip(track);
    snakeAudioSource->setLoop(true);
    snakeAudioSource->play();
}
