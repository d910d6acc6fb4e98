// The relive offer: the player's snake freezes, a panel counts five seconds down and offers a
// rewarded video, three rubies or giving up.
#include "arena/match/fight_manager.hpp"
#include "arena/snake/head.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/log.hpp"
#include "shell/services/admob_dlg.hpp"

using engine::GameObject;

namespace {

constexpr int kRubyIndex = 2;
constexpr float kRubyRelivePrice = 3;

head* playerHead() {
    GameObject* root = FightManager::playerHeadAll->get();
    GameObject* h = root ? root->find("head") : nullptr;
    return h ? h->getComponent<head>() : nullptr;
}

}  // namespace

// A ready video is required even if relive chances remain for this mode.
bool FightManager::checkCanRelive() {
    AdmobDlg* admob = AdmobDlg::_instance->get();
    return admob && admob->isVideoReady() && GameConfig::haveReliveChance(mode, iUsedReliveChance);
}

void FightManager::startReliveCountDown() {
    // The freeze flag doubles as the mark of an offer in progress: a second call must not reset
    // the countdown or start another repeating timer.
    if (bPlayerStopMoveFlag) return;
    bPlayerStopMoveFlag = true;
    if (GameObject* panel = restartByAdmobVideoPanel.get()) panel->setActive(true);
    // The class-wide copy lets handOverRelivePanel reach this panel from another FightManager.
    staticRestartByAdmobVideoPanel = restartByAdmobVideoPanel;
    reliveCountdownTime = GameConfig::maxReliveCountdownTime;
    if (reliveCountdownLabel) reliveCountdownLabel->setText(std::to_string(reliveCountdownTime));
    if (reliveLengthNumLabel)
        reliveLengthNumLabel->setText(lengthLabel ? lengthLabel->text() : std::string());
    if (ownRubyCntLabel)
        ownRubyCntLabel->setText(
            std::to_string(static_cast<int>(CurrencyController::GetBalance(kRubyIndex))));
    // The first tick comes after one second. From 5 the label shows 4, 3, 2, 1, 0, and the fifth
    // tick ends the offer.
    invokeRepeating("reliveCountDownRepeat", 1, 1, &FightManager::reliveCountDownRepeat);
}

void FightManager::reliveCountDownRepeat() {
    reliveCountdownTime -= 1;
    if (reliveCountdownTime <= 0) {
        reliveCountdownTime = 0;
        // The timer is cancelled before the snake dies, so no further tick can call playerWillDie
        // again.
        stopReliveCountDown();
        bNeedHideRestartPanel = true;
        playerWillDie();
    }
    if (reliveCountdownLabel) reliveCountdownLabel->setText(std::to_string(reliveCountdownTime));
}

// The timer is found by its name, which must match the string given to invokeRepeating.
void FightManager::stopReliveCountDown() { cancelInvoke("reliveCountDownRepeat"); }

void FightManager::playerWillDie() {
    if (head* h = playerHead()) h->game_over();
}

void FightManager::clickGiveUpButton() {
    // Overwrites the count of used chances, whereas the ruby and video choices add one to it.
    iUsedReliveChance = GameConfig::iGiveupReliveCnt;
    stopReliveCountDown();
    bNeedHideRestartPanel = true;
    playerWillDie();
}

void FightManager::clickRubyReliveBtn() {
    // The debit comes first. If it is refused, no chance is used and the countdown keeps running,
    // so the player can still choose the video or give up.
    if (!CurrencyController::DebitBalance(kRubyIndex, kRubyRelivePrice)) {
        showSimpleTextMsg(LocalizedTerms::Not_enough_rubies_());
        return;
    }
    iUsedReliveChance += 1;
    stopReliveCountDown();
    // Shares the ending of the video: the freeze is lifted and the panel is marked for hiding.
    onLookRewardedVideoEnd();
    showSimpleTextMsg(LocalizedTerms::Relive() + " !!!");
}

void FightManager::clickLookVideoButton() {
    iUsedReliveChance += 1;
    // Stopped before the video is requested, or the countdown could run out and kill the snake
    // while it plays. The freeze itself lasts until onLookRewardedVideoEnd.
    stopReliveCountDown();
    AdmobDlg* admob = AdmobDlg::_instance->get();
    if (!admob) {
        engine::Log::info("can't find AdmobDlg");
        return;
    }
    admob->startRewardVideo(AdmobDlg::realiveType);
}

// Only sets the two flags; the panel itself is taken down in handOverRelivePanel.
void FightManager::onLookRewardedVideoEnd() {
    bPlayerStopMoveFlag = false;
    bNeedHideRestartPanel = true;
}

void FightManager::handOverRelivePanel() {
    // Cleared first so that one request is carried out once.
    bNeedHideRestartPanel = false;
    if (head* h = playerHead()) h->createProtectBg();
    // The class-wide ref, this object's ref and the current instance's ref may all name the same
    // panel. Hiding it more than once does no harm, and each ref may be empty.
    if (GameObject* p = staticRestartByAdmobVideoPanel->get()) p->setActive(false);
    if (GameObject* p = restartByAdmobVideoPanel.get()) p->setActive(false);
    if (FightManager* m = _instance->get())
        if (GameObject* p = m->restartByAdmobVideoPanel.get()) p->setActive(false);
}
