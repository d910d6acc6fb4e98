/*
 * Adapts the shared mode frame to the colour game. The constructor gives ModeGameManager this
 * class's static state and a set of parameters, and the overrides add the colour game's panels,
 * camera, course and snake to the base steps. The count of lost levels kept here feeds back into
 * ColorGenerator, which picks easier pools as it grows. A finished free-skin video is passed on
 * through a flag that the next onModeFrame() picks up.
 */
#include "modes/color/color_main_game_manager.hpp"

#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "config/player_prefs.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/label.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_mode_music_manager.hpp"
#include "modes/color/color_snake.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/google_firebase.hpp"

#include <algorithm>

namespace {

constexpr ModeGameManager::ModeParams kColorParams{
    .bestScoreKey = "COLORBESTSCORE",
    .levelKey = "COLORLEVEL",
    .scoreRecordKey = "pveColorScore",
    .levelRecordKey = "pveColorLevel",
    .gameOverDelay = ColorMainGameManager::kGameOverDelay,
    .coinDivisor = 4,
    .minCoins = 1,
    .modeNumber = GameConfig::pveColorMode,
    .reliveType = AdmobDlg::colorType,
    .tripledRewardType = AdmobDlg::colorRewardType,
    .luckGiftType = AdmobDlg::luckRubyLibaoColorType,
    .freeRubiesType = AdmobDlg::videoFreeRuby3ColorType,
};

ModeGameManager::ModeStatics colorStatics() {
    using G = ColorMainGameManager;
    using F = ModeGameManager::EnumField;
    // The values are matched by position, so their order has to follow the fields of ModeStatics.
    // The two enums go through F::of because their types belong to this class.
    return {F::of(G::gameStatus), F::of(G::gameMode), G::iColorModeLevel,   G::SCORE,
            G::BESTSCORE,         G::bPause,          G::iMinShowVideoTime, G::iDoubleCnt,
            G::fVideoRewardTime,  G::bVideoRewardSucc};
}

void setActive(const ModeGameManager::ObjRef& obj, bool active) {
    if (engine::GameObject* o = obj.get()) o->setActive(active);
}

}  // namespace

ColorMainGameManager::ColorMainGameManager() : Behaviour(colorStatics(), kColorParams) {}

void ColorMainGameManager::awake() {
    _instance = engine::Ref<ColorMainGameManager>(this);
    // The skill estimate asks the level from here; this game's level is class-wide, so the answer
    // holds after the scene is gone too.
    NewbeeControl::colorModeLevel = std::function<int()>([] { return iColorModeLevel.get(); });
    ModeGameManager::awake();
    AdmobDlg::registerRewardCallback(AdmobDlg::colorFreeSkinType, *this,
                                     [this] { onLookVideoFreeSkinOver(); });
}

void ColorMainGameManager::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<ColorMainGameManager>();
}

void ColorMainGameManager::start() {
    // The setting is inverted: 0, also the default, leaves vibration on, and 1 turns it off.
    // Negative stored values count as 0.
    iDisableVibrate = std::max(0, CPlayerPrefs::GetInt("DISABLEVIBRATE", 0));
    if (iDisableVibrate < 1) iDisableVibrate = 0;
    ModeGameManager::start();
    adjustCamera();
}

// The view

float ColorMainGameManager::viewHalfHeight(float widthPixels, float heightPixels) {
    // A screen of 1080 by 1920 gives 6 / 1080 * 1920 / 2, about 5.33. Without a width there is
    // nothing to divide by, so half the view's width is returned, as for a square screen.
    if (widthPixels <= 0) return widthScreen * 0.5f;
    return widthScreen / widthPixels * heightPixels * 0.5f;
}

void ColorMainGameManager::adjustCamera() const {
    const glm::vec2 screen = engine::Input::screenSize();
    if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = viewHalfHeight(screen.x, screen.y);
}

void ColorMainGameManager::onModeFrame() {
    // Repeated each frame, so the view keeps its width when the screen size changes.
    adjustCamera();
    if (bFreeSkinLookVideoOverFlag) {
        // Cleared before the skin is given, so one finished video gives one skin.
        bFreeSkinLookVideoOverFlag = false;
        giveFreeSkin();
    }
}

// States

void ColorMainGameManager::SetMenu() {
    ModeGameManager::SetMenu();
    DisableCG(SHOP_CG);
    DisableCG(FREE_SKIN_CG);
    updateVibrateInfo();
}

void ColorMainGameManager::SetGame() {
    // A refused start changes nothing: neither panels nor music.
    if (!canStart()) return;
    ModeGameManager::SetGame();
    DisableCG(SHOP_CG);
    DisableCG(FREE_SKIN_CG);
    if (ColorModeMusicManager* music = ColorModeMusicManager::_instance->get())
        music->changeBgMusic(iColorModeLevel);
}

void ColorMainGameManager::showGameOverMenu() {
    // The menu comes up over the ended game, whose state stays: a start button leads from here
    // straight into the next game.
    EnableCG(MENU_CG);
    checkShowCommentInfo();
    if (engine::Label* l = ReadyLevelText.get()) l->setText(std::to_string(iColorModeLevel.get()));
    if (engine::Label* l = BestScoreText.get()) l->setText(std::to_string(BESTSCORE.get()));
    DisableCG(GAME_CG);
    DisableCG(SHOP_CG);
    DisableCG(RELIVE_CG);
    setActive(luckRubyLibaoBtn, false);
    DisableCG(MENU_FREE_RUBE3_CG);
    DisableCG(MENU_RUBY_LIBAO_CG);
    updateVibrateInfo();
}

void ColorMainGameManager::onGameOverCleanUp() {
    if (ColorGenerator* course = generator.get()) course->destoryAllObstacle();
    if (color::Snake* s = snake.get()) s->gameOver();
    // The new course begins near y 0 again. Were the camera left high up, ColorGenerator::update()
    // would take the new groups for ones left behind and destroy them.
    if (engine::Camera* camera = engine::Camera::main()) camera->transform().setPosition({0, 0, -10});
}

void ColorMainGameManager::DoSetGameover() {
    // A call that arrives after the state has moved on does nothing, so it can't count a loss
    // twice over into the next game.
    if (gameStatus != GameStatus::GAMEOVER) return;
    const bool levels = gameMode == ColorMode::LEVEL;
    ModeGameManager::DoSetGameover();
    // The count is class-wide and is read by getLevelRandomObs(). After a third loss in a row at
    // level 12 the pools are chosen as for level 4.
    if (levels && !bLevelUp) iLevelContinueFailedCnt = iLevelContinueFailedCnt + 1;
    if (levels && bLevelUp)
        if (GoogleFirebase* analytics = GoogleFirebase::_instance->get()) analytics->levelUp(iColorModeLevel);
}

void ColorMainGameManager::addLevel() {
    const bool before = bLevelUp;
    ModeGameManager::addLevel();
    // Only the call that turns bLevelUp on ends the losing run; a repeat within the same game
    // leaves the count alone.
    if (bLevelUp && !before) iLevelContinueFailedCnt = 0;
}

void ColorMainGameManager::afterRewardDlg() {
    // A free skin may be offered first; the lucky gift waits for a close without one.
    if (!checkShowFreeSkinPanel()) ModeGameManager::afterRewardDlg();
}

float ColorMainGameManager::getProcessValue() {
    const engine::GameObject* head = SnakeHead.get();
    const ColorGenerator* course = generator.get();
    if (!head || !course) return 0;
    // At level 1 the full height is 15.25, so a head at 7.625 gives 0.5. The clamp covers a head
    // below 0 and the stretch beyond getMaxY() before the win group.
    return std::clamp(head->transform().position().y / course->getMaxY(iColorModeLevel), 0.0f, 1.0f);
}

void ColorMainGameManager::onReliveGranted() { ColorGenerator::SetReliveEndTime(); }

void ColorMainGameManager::playerWillDie() {
    bPause = false;
    // With a snake the end goes through it; without one the state is set directly, so the game
    // ends either way.
    if (color::Snake* s = snake.get())
        s->forceGameOver();
    else
        SetGameover();
}

// Vibration

void ColorMainGameManager::clickChangeVibrateStatusBtn() {
    // Saved at once under the key that start() reads, so the choice is still there next time.
    iDisableVibrate = iDisableVibrate <= 0 ? 1 : 0;
    CPlayerPrefs::SetInt("DISABLEVIBRATE", iDisableVibrate);
    updateVibrateInfo();
    engine::Log::info("change vibrate statues: " + std::to_string(iDisableVibrate.get()));
}

void ColorMainGameManager::updateVibrateInfo() {
    const bool on = iDisableVibrate <= 0;
    setActive(canVibrateImg, on);
    setActive(noVibrateImg, !on);
}
