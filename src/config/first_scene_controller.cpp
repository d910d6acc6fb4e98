#include "config/first_scene_controller.hpp"

#include "config/player_prefs.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/runtime.hpp"

void FirstSceneController::awake() {
    instance = engine::Ref<FirstSceneController>(this);
    // Frames are 1/60 s of game time on every display already; nothing to set for the rate.
    CPlayerPrefs::useRijndael(true);
}

void FirstSceneController::update() {
    if (!engine::Input::backPressed()) return;
    if (isDialogShowing.get() && isDialogShowing.get()()) return;
    engine::Runtime::current().quit();
}
