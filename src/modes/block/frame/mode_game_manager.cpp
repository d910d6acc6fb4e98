/*
 * Runs one game after another through Menu, Game and Gameover, a state kept in the mode's own
 * class-wide fields and reached through s_. A start button picks the kind of play and SetGame
 * resets the per-game values; SetGameover changes the phase at once and leaves the rest to
 * DoSetGameover after a delay. That step brings up the menu, saves and reports the results, works
 * out the reward and opens the result dialog. Meanwhile update copies score and balances to the
 * labels and picks up finished reward videos. Scene references may be empty and are tested before
 * use.
 */
#include "modes/block/frame/mode_game_manager.hpp"

#include "arena/scene_mgr.hpp"
#include "config/common_music_manager.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/newbee_control.hpp"
#include "config/player_prefs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_group.hpp"
#include "netclient/event.hpp"
#include "shell/services/admob_dlg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

void setText(const ModeGameManager::LabelRef& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->setText(text);
}

void setActive(const ModeGameManager::ObjRef& obj, bool active) {
    if (engine::GameObject* o = obj.get()) o->setActive(active);
}

// Null when there is no scheduler, so callers test the result.
AdmobDlg* scheduler() { return AdmobDlg::_instance->get(); }

}  // namespace

// The parameters are kept by reference, as are the mode's fields inside statics, so both must
// outlive the manager.
ModeGameManager::ModeGameManager(ModeStatics statics, const ModeParams& params)
    : reliveCountdownTime(GameConfig::maxReliveCountdownTime), s_(std::move(statics)), p_(params) {}

int ModeGameManager::coinsFor(int score, int divisor, int minCoins) {
    // With divisor 10 and minimum 3, a score of 35 gives 3 + 2 = 5 coins and 1000 is cut to 40.
    // The divisor must not be 0, nor minCoins above kMaxCoins.
    return std::clamp(score / divisor + 2, minCoins, kMaxCoins);
}

// Life of the scene

void ModeGameManager::awake() { registerRewardCallbacks(); }

void ModeGameManager::start() {
    s_.SCORE = 0;
    s_.BESTSCORE = CPlayerPrefs::GetInt(p_.bestScoreKey, 0);
    // A player with no saved level starts at 1.
    s_.level = std::max(1, CPlayerPrefs::GetInt(p_.levelKey, 0));
    SetMenu();
}

void ModeGameManager::registerRewardCallbacks() {
    // The scheduler calls back only while this manager lives.
    AdmobDlg::registerRewardCallback(p_.reliveType, *this, [this] { onLookRewardedVideoEnd(); });
    AdmobDlg::registerRewardCallback(p_.tripledRewardType, *this, [this] { showVideoOverReward(); });
    AdmobDlg::registerRewardCallback(p_.luckGiftType, *this, [this] { onLuckRubyLibaoFinished(); });
    AdmobDlg::registerRewardCallback(p_.freeRubiesType, *this, [this] { onVideoFreeRuby3Finished(); });
}

void ModeGameManager::update() {
    setText(ScoreText, std::to_string(s_.SCORE.get()));
    if (play() == Play::Endless) {
        // The best score rises live, and only in endless play; a level game leaves it as loaded.
        s_.BESTSCORE = std::max(s_.BESTSCORE.get(), s_.SCORE.get());
        setText(BestScoreText, std::to_string(s_.BESTSCORE.get()));
        setText(GameBestScoreText, std::to_string(s_.BESTSCORE.get()));
    } else if (phase() == Phase::Game) {
        if (engine::Image* bar = barImage.get()) bar->fillAmount = getProcessValue();
    }
    refreshMenuBalances();
    onModeFrame();
    if (s_.bVideoRewardSucc) {
        // Lowered first, so that one reward opens the dialog once.
        s_.bVideoRewardSucc = false;
        doshowVideoOverReward();
    }
    // Zero means that no reload is waiting.
    if (s_.fVideoRewardTime > 0 && engine::Time::time() > s_.fVideoRewardTime + kVideoReloadSeconds) {
        s_.fVideoRewardTime = 0;
        if (AdmobDlg* ads = scheduler()) ads->checkLoadVideo();
    }
}

void ModeGameManager::refreshMenuBalances() {
    setText(menuCoinText, std::to_string(GameSaveData::goldMoney.get()));
    const auto rubies = static_cast<long>(std::floor(CurrencyController::GetBalance(2)));
    setText(menuRubyText, std::to_string(rubies));
}

// Panels

void ModeGameManager::EnableCG(const PanelRef& cg) {
    if (engine::PanelGroup* p = cg.get()) p->show();
}

void ModeGameManager::DisableCG(const PanelRef& cg) {
    if (engine::PanelGroup* p = cg.get()) p->hide();
}

bool ModeGameManager::shown(const PanelRef& cg) {
    const engine::PanelGroup* p = cg.get();
    return p && p->isShown();
}

// States

void ModeGameManager::SetMenu() {
    setPhase(Phase::Menu);
    EnableCG(MENU_CG);
    checkShowCommentInfo();
    DisableCG(GAME_CG);
    DisableCG(RELIVE_CG);
    DisableCG(VIDEOREWARD_CG);
    setActive(luckRubyLibaoBtn, false);
    DisableCG(MENU_FREE_RUBE3_CG);
    DisableCG(MENU_RUBY_LIBAO_CG);
    setText(ReadyLevelText, std::to_string(s_.level.get()));
    setText(BestScoreText, std::to_string(s_.BESTSCORE.get()));
}

bool ModeGameManager::canStart() const {
    // A game in play, or one still ending, is not started again; nor one under the result or a gift.
    if (phase() == Phase::Game || isInvoking("DoSetGameover")) return false;
    return !shown(VIDEOREWARD_CG) && !shown(MENU_FREE_RUBE3_CG) && !shown(MENU_RUBY_LIBAO_CG);
}

void ModeGameManager::clickLevelModeBtn() {
    // Tested before setPlay, so that a refused click cannot change the kind of play of a running
    // game.
    if (!canStart()) return;
    setPlay(Play::Level);
    SetGame();
}

void ModeGameManager::clickEndlessModeBtn() {
    if (!canStart()) return;
    setPlay(Play::Endless);
    SetGame();
}

void ModeGameManager::SetGame() {
    if (!canStart()) return;
    // The mode's own step runs while the phase is not yet Game.
    onGameStart();
    setPhase(Phase::Game);
    EnableCG(GAME_CG);
    DisableCG(MENU_CG);
    DisableCG(RELIVE_CG);
    DisableCG(VIDEOREWARD_CG);
    const bool levels = play() == Play::Level;
    setActive(levelProcessObj, levels);
    setActive(endlessCrownObj, !levels);
    if (levels) {
        setText(GameCurLevelText, std::to_string(s_.level.get()));
        setText(GameNextLevelText, std::to_string(s_.level.get() + 1));
        if (engine::Image* bar = barImage.get()) bar->fillAmount = 0;
    }
    s_.SCORE = 0;
    if (AdmobDlg* ads = scheduler()) ads->checkLoadVideo();
    iUsedReliveChance = 0;
    s_.bPause = false;
    // checkCanRelive counts the shortest playing time before an offer from here.
    fBeginTime = engine::Time::time();
    iCommonCoin = 0;
    iCommonRuby = 0;
    bLevelUp = false;
    bLookVideoDoubleForReward = false;
    // A reward left unpaid by an earlier game goes with it: each game pays its own, once.
    rewardPending_ = false;
    if (CommonMusicManager* music = CommonMusicManager::_instance->get()) music->changeBgMusic();
}

void ModeGameManager::SetGameover() {
    // The game ends once: a second loss, or the level end after a loss, changes nothing.
    if (phase() != Phase::Game) return;
    setPhase(Phase::Gameover);
    invoke("DoSetGameover", p_.gameOverDelay, &ModeGameManager::DoSetGameover);
}

void ModeGameManager::addLevel() {
    // One level per game, however often its end is touched.
    if (phase() != Phase::Game || bLevelUp) return;
    // This has to happen before SetGameover, which ends the Game phase; the game over then reports
    // the new level.
    s_.level = s_.level + 1;
    bLevelUp = true;
    CPlayerPrefs::SetInt(p_.levelKey, s_.level);
}

void ModeGameManager::DoSetGameover() {
    // If the phase has changed during the delay, for instance through SetMenu, the game over is
    // dropped.
    if (phase() != Phase::Gameover) return;
    // The score the game ended with: a mode's clean-up may start its next game from nothing.
    const int score = s_.SCORE;
    // SetMenu hides the result panel, so it must run before the result dialog is opened below.
    showGameOverMenu();
    onGameOverCleanUp();
    CPlayerPrefs::SetInt(p_.bestScoreKey, s_.BESTSCORE);

    sendRecord(p_.scoreRecordKey, score);
    if (play() == Play::Level) sendRecord(p_.levelRecordKey, s_.level);

    iCommonCoin = coinsFor(score, p_.coinDivisor, p_.minCoins);
    // Levels earn the ruby by a level-up, endless play by at least 5 coins: with divisor 10 and a
    // minimum below 5, that takes a score of 30. Up to the comment threshold of games played, the
    // ruby is given regardless.
    const bool earned = play() == Play::Level ? bLevelUp : iCommonCoin > 4;
    iCommonRuby = earned || AdmobDlg::iAllGameCnt <= GameConfig::canCommentMinGameCnt ? 1 : 0;

    // Without a scheduler no dialog opens and no reward is left pending.
    if (AdmobDlg* ads = scheduler()) {
        rewardPending_ = true;
        showDefaultRewardDlg();
        if (ads->showAllAd(true))
            showChapingObj();
        else
            closeChapingObj();
        const bool video = ads->isVideoReady();
        // Exactly one of the two is on: the waiting object while a video is ready, otherwise the
        // plain reward button.
        setActive(waitShowObj, video);
        setActive(getRewardBtnObj, !video);
        invoke("delayShowAllAd", 0.5f * static_cast<float>(AdmobDlg::iShowInterstitialProtectInterval.get()),
               &ModeGameManager::delayShowAllAd);
    }
    if (NewbeeControl* skill = NewbeeControl::_instance->get()) skill->addPlayerScore(p_.modeNumber, score);
}

void ModeGameManager::sendRecord(const char* key, int value) const {
    // The copy fixes the event argument's type at 32 bits.
    const std::int32_t v = value;
    Net::Event::fireIn("sendUserRecord", {std::string(key), v});
    Net::Event::fireIn("sendUserRecordToBase", {std::string(key), v, GameSaveData::cPlayerName.get()});
}

// The menu's other buttons

void ModeGameManager::checkShowCommentInfo() {
    const int games = AdmobDlg::iAllGameCnt;
    const int threshold = GameConfig::canCommentMinGameCnt;
    if (games < threshold) {
        setActive(CommentBtnObj, false);
    } else {
        setActive(CommentBtnObj, true);
        setActive(MentionCommentRedObj, GameSaveData::iClickComment <= 0);
    }
    // With a threshold of 3, two games show only the finger, three show finger and button, and
    // four only the button.
    setActive(fingerLineObj, threshold >= games);
}

void ModeGameManager::clickCommentButton() { SceneMgr::GetInstance().enterScene("comment"); }

void ModeGameManager::ReturnMain() {
    // The result dialog has to be closed before the player can leave.
    if (shown(VIDEOREWARD_CG)) return;
    if (AdmobDlg* ads = scheduler()) ads->removeBanner();
    SceneMgr::GetInstance().enterSceneMain();
}

// Score pulse

void ModeGameManager::playScoreAnimation() {
    engine::Label* label = ScoreText.get();
    if (!label) return;
    label->transform().setLocalScale(glm::vec3(2));
    fShowAniEndTime = engine::Time::time() + 0.1f;
    // The check comes later than the end time set above, so a lone pulse is always undone.
    invoke("cancleScoreAnimation", 0.15f, &ModeGameManager::cancleScoreAnimation);
}

void ModeGameManager::cancleScoreAnimation() {
    // A newer pulse has moved the end time: with pulses at 0 and 0.1 seconds, the check at 0.15
    // finds 0.2 and leaves the label large, and the one at 0.25 restores it.
    if (engine::Time::time() < fShowAniEndTime) return;
    if (engine::Label* label = ScoreText.get()) label->transform().setLocalScale(glm::vec3(1));
}
