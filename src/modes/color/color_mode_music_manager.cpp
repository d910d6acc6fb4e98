/*
 * Turns a level number into an index into arrBgMusic and starts that clip, leaving the source
 * untouched when there is no track, no source or an empty slot.
 */
#include "modes/color/color_mode_music_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"

int ColorModeMusicManager::trackFor(int level, int tracks) {
    if (tracks <= 0) return -1;
    if (level < 1) return 0;
    // With 5 tracks, level 5 plays index 4 and level 6 draws at random.
    if (level <= tracks) return level - 1;
    return engine::Random::range(0, tracks);
}

void ColorModeMusicManager::start() { _instance = engine::Ref<ColorModeMusicManager>(this); }

void ColorModeMusicManager::onDestroy() {
    // A component that has already been replaced must not clear its successor's entry.
    if (_instance->get() == this) _instance = engine::Ref<ColorModeMusicManager>();
}

void ColorModeMusicManager::changeBgMusic(int level) {
    const int track = trackFor(level, static_cast<int>(arrBgMusic.size()));
    engine::AudioSource* source = getComponent<engine::AudioSource>();
    if (track < 0 || !source) return;
    const engine::Ref<engine::AudioClip>& clip = arrBgMusic[static_cast<std::size_t>(track)];
    if (!clip) return;
    source->setClip(clip);
    source->setLoop(true);
    source->play();
}
