/*
 * Creates the objects that scenes lean on besides their own content. One function makes the
 * services that outlast a scene and skips those already there; the other runs for each scene that
 * wants sounds, popups and perhaps music, and returns the popup canvas. Clips are looked up by
 * name through one helper, which also copes with a run without audio.
 */
#include "scenes/services.hpp"

#include "config/common_music_manager.hpp"
#include "config/resource_mgr.hpp"
#include "config/sound.hpp"
#include "config/status_line.hpp"
#include "engine/audio/audio.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"
#include "scenes/dialogs.hpp"
#include "scenes/screen_fader.hpp"
#include "scenes/theme.hpp"
#include "scenes/toast_view.hpp"

#include <array>

namespace scenes {

using namespace engine;

namespace {

// Clips by the sound player's kinds, in their order.
constexpr std::array<const char*, 1> kButtonClips = {"click"};
constexpr std::array<const char*, 8> kEffectClips = {"goal",   "merge", "return",    "start",
                                                     "unswap", "buy",   "merge_new", "level_up"};
constexpr std::array<const char*, 3> kMusic = {"music_calm", "music_drift", "music_bright"};
constexpr float kMusicVolume = 0.6f;

// Without audio this gives an empty handle instead of failing, so the lists below keep their
// length and each clip its index.
Ref<AudioClip> clip(const char* name) {
    return Audio::exists() ? Audio::current().clip(name) : Ref<AudioClip>();
}

}  // namespace

void buildLastingServices() {
    // The instance handle reads as empty until a loader exists, which makes a second call
    // harmless.
    if (!ResourceMgr::instance.get()) {
        GameObject& loader = Runtime::current().targetScene().create("ResourceMgr");
        loader.addComponent<ResourceMgr>();
    }
    // Without an interface there is no overlay to hang these on, so both are left out.
    if (UiSystem* ui = UiSystem::current()) {
        StatusLine::ensure(ui->overlay());
        ensureScreenFader(ui->overlay());
    }
}

GameObject& buildSceneServices(Scene& scene, bool withMusic) {
    GameObject& sounds = scene.create("Sound");
    Sound& sound = sounds.addComponent<Sound>();
    for (const char* name : kButtonClips) sound.buttonClips.push_back(clip(name));
    // The position in the list is what counts: "start" has to stay at index 3, so a new clip
    // belongs at the place its kind has, not simply where it reads well.
    for (const char* name : kEffectClips) sound.otherClips.push_back(clip(name));

    // A scene that declines music gets neither the source nor the manager.
    if (withMusic) {
        GameObject& music = scene.create("CommonMusicManager");
        music.addComponent<AudioSource>().setVolume(kMusicVolume);
        auto& manager = music.addComponent<CommonMusicManager>();
        for (const char* name : kMusic) manager.arrBgMusic.push_back(clip(name));
    }

    GameObject& popups = theme::canvas(scene, "PopupCanvas", kPopupCanvasOrder);
    buildDialogs(scene, popups);
    buildToast(popups);  // above the dialogs: a notice may come while one is open
    return popups;
}

}  // namespace scenes
