/*
 * Fits the shared mode frame to the sky runner: the constructor hands it the sky's class-wide
 * state and parameters, and the overrides answer the frame's events. They pass the work on to the
 * snake, the generator and the camera, each reached through its _instance and left out when that
 * is empty. Progress is the head's z over the length of the course.
 */
#include "modes/sky/sky_mode_game_manager.hpp"

#include "config/game_config.hpp"
#include "modes/sky/sky_mode_camera_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"
#include "shell/services/admob_dlg.hpp"

#include <algorithm>

namespace {

constexpr ModeGameManager::ModeParams kSkyParams{
    .bestScoreKey = "SKYBESTSCORE",
    .levelKey = "SKYLEVEL",
    .scoreRecordKey = "pveSkyScore",
    .levelRecordKey = "pveSkyLevel",
    .gameOverDelay = SkyModeGameManager::kGameOverDelay,
    .coinDivisor = 5,
    .minCoins = 1,
    .modeNumber = GameConfig::pveSkyMode,
    .reliveType = AdmobDlg::skyType,
    .tripledRewardType = AdmobDlg::skyRewardType,
    .luckGiftType = AdmobDlg::luckRubyLibaoSkyType,
    .freeRubiesType = AdmobDlg::videoFreeRuby3SkyType,
};

ModeGameManager::ModeStatics skyStatics() {
    using G = SkyModeGameManager;
    using F = ModeGameManager::EnumField;
    // The list goes by position, and swapping two of the same type, such as SCORE and BESTSCORE,
    // would still compile.
    return {F::of(G::gameStatus), F::of(G::gameMode), G::iModeLevel,        G::SCORE,
            G::BESTSCORE,         G::bPause,          G::iMinShowVideoTime, G::iDoubleCnt,
            G::fVideoRewardTime,  G::bVideoRewardSucc};
}

}  // namespace

SkyModeGameManager::SkyModeGameManager() : Behaviour(skyStatics(), kSkyParams) {}

void SkyModeGameManager::awake() {
    _instance = engine::Ref<SkyModeGameManager>(this);
    ModeGameManager::awake();
}

void SkyModeGameManager::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<SkyModeGameManager>();
}

float SkyModeGameManager::getProcessValue() {
    const SkyModeCameraManager* cam = SkyModeCameraManager::_instance->get();
    // Taken from the camera on each call, so a new head is picked up without being told.
    SnakeHead = cam ? ObjRef(cam->getSnakeHead()) : ObjRef();
    const SkyModeGenerator* gen = SkyModeGenerator::_instance->get();
    const engine::GameObject* head = SnakeHead.get();
    const int rows = gen ? gen->getCurLevelMaxZ() : 0;
    if (rows < 1 || !head) return 0;
    // With 60 rows a head at z 15 gives 0.25.
    return std::clamp(head->transform().position().z / static_cast<float>(rows), 0.0f, 1.0f);
}

void SkyModeGameManager::onGameStart() {
    if (SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get()) snake->startGame();
    // Takes away the menu's ground; arrConfig is left alone, and the generator lays the course
    // from its update once the status is PLAYING.
    if (SkyModeGenerator* gen = SkyModeGenerator::_instance->get()) gen->destoryAllItem();
}

void SkyModeGameManager::onGameOverCleanUp() {
    if (SkyModeGenerator* gen = SkyModeGenerator::_instance->get()) gen->readyAgain();
    if (SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get()) snake->resetSnakeToBeginPos();
}

void SkyModeGameManager::onReliveGranted() {
    if (SkyModeGenerator* gen = SkyModeGenerator::_instance->get()) gen->checkDetroyObjForRelive();
}

void SkyModeGameManager::playerWillDie() {
    // The camera's fixedUpdate returns early while bPause is set, so its closing glide would not
    // run.
    bPause = false;
    if (SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get()) snake->dieEffect();
    SetGameover();
    if (SkyModeCameraManager* cam = SkyModeCameraManager::_instance->get()) cam->gameOver();
}
