/*
 * Binds the shared mode manager to the block game: the constructor hands the base its parameters
 * and the class-wide values it works on, and the overrides add the block game's own steps. Speed
 * flows from SCORE, BODYPART_COUNT or iModeLevel through updateSpeed into SnakeMovement::speed,
 * while SnakeMovement::update supplies BODYPART_COUNT. The snake, block and food managers are
 * tested before use, so a missing one is skipped.
 */
#include "modes/block/game_controller.hpp"

#include "config/game_config.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/blocks_manager.hpp"
#include "modes/block/food_manager.hpp"
#include "modes/block/snake_movement.hpp"
#include "shell/services/admob_dlg.hpp"

#include <algorithm>

namespace {

constexpr ModeGameManager::ModeParams kBlockParams{
    .bestScoreKey = "BESTSCORE",
    .levelKey = "BLOCKLEVEL",
    .scoreRecordKey = "pveBlockScore",
    .levelRecordKey = "pveBlockLevel",
    .gameOverDelay = 0.1f,
    .coinDivisor = 50,
    .minCoins = 0,
    .modeNumber = GameConfig::pveBlockMode,
    .reliveType = AdmobDlg::blockType,
    .tripledRewardType = AdmobDlg::blockRewardType,
    .luckGiftType = AdmobDlg::luckRubyLibaoBlockType,
    .freeRubiesType = AdmobDlg::videoFreeRuby3BlockType,
};

ModeGameManager::ModeStatics blockStatics() {
    using G = GameController;
    using F = ModeGameManager::EnumField;
    // Matched by position to what ModeStatics expects. Several neighbours have the same type, so
    // two in the wrong order, such as SCORE and BESTSCORE, would still compile.
    return {F::of(G::gameState), F::of(G::gameMode), G::iModeLevel,        G::SCORE,
            G::BESTSCORE,        G::bPause,          G::iMinShowVideoTime, G::iDoubleCnt,
            G::fVideoRewardTime, G::bVideoRewardSucc};
}

}  // namespace

GameController::GameController() : Behaviour(blockStatics(), kBlockParams) {}

void GameController::awake() {
    _instance = engine::Ref<GameController>(this);
    ModeGameManager::awake();
}

void GameController::onDestroy() {
    // A newer manager may have registered itself in awake before this one goes; its entry must
    // stay.
    if (_instance->get() == this) _instance = engine::Ref<GameController>();
}

void GameController::start() {
    ModeGameManager::start();
    BODYPART_COUNT = 0;
}

// Speed

float GameController::getLevelSpeed(int iLevel) {
    // Levels 11 to 100 add a thirtieth for each level above 10: level 40 runs at 4 and level 100
    // at 6. The others run at kBaseSpeed.
    if (iLevel <= 10 || iLevel > 100) return kBaseSpeed;
    return std::clamp(static_cast<float>(iLevel - 10) / 30.0f + kBaseSpeed, kBaseSpeed, kMaxSpeed);
}

float GameController::getEndlessSpeed() const {
    // Without relives, a score of 300 and 20 parts give 540 and so speed 6. The first step up, to
    // 4, comes when score and parts together reach 140.
    int n = SCORE + BODYPART_COUNT + 220;
    // The parts that relives gave do not speed the snake up.
    if (iUsedReliveChance >= 1) n -= iUsedReliveChance * iAddLenByVideo;
    if (n < 360) return kBaseSpeed;
    if (n >= 810) return kMaxSpeed;
    // The speed goes up in whole steps, one for every 90.
    const int steps = n / 90;
    return static_cast<float>(steps);
}

void GameController::updateSpeed() {
    if (SnakeMovement* snake = SM.get())
        snake->speed = gameMode == BlockMode::LEVEL ? getLevelSpeed(iModeLevel) : getEndlessSpeed();
}

float GameController::getProcessValue() {
    const SnakeMovement* snake = SM.get();
    if (!snake || snake->BodyParts.empty()) return 0;
    const engine::GameObject* head = snake->BodyParts.front().get();
    if (!head) return 0;
    const float p = head->transform().position().y / BlocksManager::getLevelMaxY(iModeLevel);
    return std::clamp(p, 0.0f, 1.0f);
}

// The frame's steps

void GameController::onModeFrame() { updateSpeed(); }

void GameController::onGameStart() {
    if (BlocksManager* blocks = BM.get()) blocks->SpawnBarrier();
    if (FoodManager* food = FM.get()) food->SpawnFood(true);
}

void GameController::onGameOverCleanUp() {
    SnakeMovement* snake = SM.get();
    // This takes the count off the head before the parts are destroyed. The new snake is asked for
    // after the tag sweep and built 0.1 seconds later still, so the sweep cannot catch its parts.
    if (snake) snake->delAllBodyChild();
    for (const char* tag : {block_tags::kBox, block_tags::kSnake, block_tags::kSimpleBox, block_tags::kBar,
                            block_tags::kLevelEnd})
        for (engine::GameObject* o : gameObject().scene().findWithTag(tag)) engine::destroy(*o);
    if (snake) snake->SpawnBodyParts();
    if (BlocksManager* blocks = BM.get()) {
        blocks->SetPreviousSnakePosAfterGameover();
        // The course starts afresh: no single block of the last game keeps a place from the next.
        blocks->SimpleBoxPositions.clear();
    }
    if (snake) snake->speed = kBaseSpeed;
}

void GameController::onReliveGranted() {
    // The parts, 100 unless iAddLenByVideo is changed, join at the tail; getEndlessSpeed leaves
    // them out of its sum.
    if (SnakeMovement* snake = SM.get())
        for (int i = 0; i < iAddLenByVideo; ++i) snake->AddBodyPart();
}

// SnakeMovement::update returns at once while bPause is set, so the flag has to fall before the
// snake can move.
void GameController::playerWillDie() {
    // The snake plays on with its last part; the game ends when that one is spent too.
    bPause = false;
}
