// The relive offer: made when the player is about to lose, paid by a video or three rubies, or
// given up, under a countdown that freezes the game while it stands.
#include "modes/block/frame/mode_game_manager.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "shell/services/admob_dlg.hpp"

#include <cmath>

namespace {

AdmobDlg* scheduler() { return AdmobDlg::_instance->get(); }

void setText(const ModeGameManager::LabelRef& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->setText(text);
}

}  // namespace

void ModeGameManager::checkAddLenByVideo() {
    if (checkCanRelive()) startReliveCountDown();
}

bool ModeGameManager::checkCanRelive() {
    AdmobDlg* ads = scheduler();
    if (!ads || !ads->isVideoReady()) return false;
    if (!GameConfig::haveReliveChance(FightManager::mode, iUsedReliveChance)) return false;
    return engine::Time::time() >= fBeginTime + static_cast<float>(statics().iMinShowVideoTime.get());
}

void ModeGameManager::startReliveCountDown() {
    // Every offer counts, taken or not.
    ++iUsedReliveChance;
    if (statics().bPause) return;
    statics().bPause = true;
    EnableCG(RELIVE_CG);
    setText(ownRubyCntText, std::to_string(static_cast<long>(std::floor(CurrencyController::GetBalance(2)))));
    reliveCountdownTime = GameConfig::maxReliveCountdownTime;
    setText(reliveCountdownText, std::to_string(reliveCountdownTime));
    invokeRepeating("reliveCountDownRepeat", 1, 1, &ModeGameManager::reliveCountDownRepeat);
}

void ModeGameManager::stopReliveCountDown() { cancelInvoke("reliveCountDownRepeat"); }

void ModeGameManager::reliveCountDownRepeat() {
    --reliveCountdownTime;
    if (reliveCountdownTime <= 0) {
        iUsedReliveChance = GameConfig::iGiveupReliveCnt;
        reliveCountdownTime = 0;
        stopReliveCountDown();
        playerWillDie();
        DisableCG(RELIVE_CG);
    }
    setText(reliveCountdownText, std::to_string(reliveCountdownTime));
}

void ModeGameManager::clickGiveUpButton() {
    if (!shown(RELIVE_CG)) return;
    iUsedReliveChance = GameConfig::iGiveupReliveCnt;
    DisableCG(RELIVE_CG);
    stopReliveCountDown();
    playerWillDie();
}

void ModeGameManager::clickLookVideoButton() {
    stopReliveCountDown();
    AdmobDlg* ads = scheduler();
    if (!ads) {
        engine::Log::info("can't find AdmobDlg");
        return;
    }
    // The panel stays, its countdown stopped, until the video pays or the player chooses again.
    ads->startRewardVideo(params().reliveType);
}

void ModeGameManager::clickRubyReliveBtn() {
    if (!shown(RELIVE_CG)) return;
    if (CurrencyController::DebitBalance(2, kReliveRubies)) {
        onLookRewardedVideoEnd();
        StatusLine::info(LocalizedTerms::Relive() + " !!!");
    } else {
        StatusLine::info(LocalizedTerms::Not_enough_rubies_());
    }
}

void ModeGameManager::onLookRewardedVideoEnd() {
    // Only a standing offer is paid for: a video that comes back after the game has moved on
    // gives nothing.
    if (!statics().bPause || phase() != Phase::Game) return;
    onReliveGranted();
    stopReliveCountDown();
    DisableCG(RELIVE_CG);
    statics().bPause = false;
}

void ModeGameManager::playerWillDie() { statics().bPause = false; }
