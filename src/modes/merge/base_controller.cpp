/*
 * Sets a scene up in two steps: awake readies the service object, the preferences mode and the
 * entry count, then start saves and runs the scene's hook and music.
 */
#include "modes/merge/base_controller.hpp"

#include "config/job_worker.hpp"
#include "config/player_prefs.hpp"
#include "config/utils.hpp"
#include "engine/core/log.hpp"
#include "modes/merge/game_master.hpp"

void BaseController::awake() {
    // Skipped while an instance is live, so a later scene makes no second one.
    if (!GameMaster::instance.get() && gameMaster) engine::instantiate(*gameMaster);
    CPlayerPrefs::_useRijndael = true;
    numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
}

void BaseController::start() {
    CPlayerPrefs::Save();
    if (JobWorker::instance.get())
        if (const auto& hook = JobWorker::onEnterScene.get()) hook(sceneName);
    if (music != Music::Type::None)
        if (Music* player = Music::instance->get()) player->Play(music);
}

void BaseController::onApplicationPause(bool /*paused*/) {
    engine::Log::info("On Application Pause");
    CPlayerPrefs::Save();
}
