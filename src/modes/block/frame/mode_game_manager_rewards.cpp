// The result dialog with its coins, ruby and tripled-reward video, the interstitial step around a
// game over, and the two gifts of the menu that a video pays for.
#include "modes/block/frame/mode_game_manager.hpp"

#include "config/currency_controller.hpp"
#include "config/utils.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "netclient/event.hpp"
#include "shell/services/admob_dlg.hpp"

#include <fmt/format.h>

namespace {

AdmobDlg* scheduler() { return AdmobDlg::_instance->get(); }

void setText(const ModeGameManager::LabelRef& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->setText(text);
}

void setActive(const ModeGameManager::ObjRef& obj, bool active) {
    if (engine::GameObject* o = obj.get()) o->setActive(active);
}

std::string plus(int amount) { return fmt::format("+{}", amount); }

void creditRubies(int count) {
    CurrencyController::CreditBalance(2, static_cast<float>(count));
    CUtils::SetBuyItem();
}

}  // namespace

// Result dialog

void ModeGameManager::showDefaultRewardDlg() {
    EnableCG(VIDEOREWARD_CG);
    const bool levels = play() == Play::Level;
    setActive(ComRewardTitle, !levels);
    setActive(LevelWinTitle, levels && bLevelUp);
    setActive(levelUpObj, levels && bLevelUp);
    setActive(LevelFailTitle, levels && !bLevelUp);
    if (levels && bLevelUp) {
        // The level has already been raised by the time a won game gets here, so the old one is
        // worked out backwards: a level of 8 is shown as 7 and 8.
        setText(oldLevelText, std::to_string(statics().level - 1));
        setText(newLevelText, std::to_string(statics().level.get()));
    }
    // These are the single amounts. updateDoubleText writes over the same two texts once the video
    // has paid off.
    setText(commonCoinText, plus(iCommonCoin));
    setText(commonRubyText, plus(iCommonRuby));
    setActive(videoOverObj, false);
}

void ModeGameManager::showWaitReward() {
    EnableCG(VIDEOREWARD_CG);
    setActive(waitShowObj, true);
    setActive(videoOverObj, false);
}

void ModeGameManager::lookRewardVideoButton() {
    if (!rewardPending_) return;
    if (AdmobDlg* ads = scheduler()) ads->startRewardVideo(params().tripledRewardType);
}

void ModeGameManager::showVideoOverReward() {
    // Tripling is for the reward still to be paid.
    if (!rewardPending_) return;
    // Nothing is drawn here. The time and the success flag go into the mode's statics, and
    // bLookVideoDoubleForReward makes giveReward multiply from now on, even if the dialog is
    // closed before doshowVideoOverReward has run.
    statics().fVideoRewardTime = engine::Time::time();
    statics().bVideoRewardSucc = true;
    bLookVideoDoubleForReward = true;
}

void ModeGameManager::doshowVideoOverReward() {
    if (!rewardPending_) return;
    EnableCG(VIDEOREWARD_CG);
    setActive(waitShowObj, false);
    setActive(videoOverObj, true);
    setActive(getRewardBtnObj, true);
    updateDoubleText();
    // Collects by itself if the player does nothing. closeRewardDlg cancels this timer by name, so
    // the two strings must match.
    invoke("closeRewardDlg", kAutoCloseSeconds, &ModeGameManager::closeRewardDlg);
}

void ModeGameManager::updateDoubleText() {
    // Changes the texts alone. iCommonCoin and iCommonRuby keep the single amounts, as giveReward
    // multiplies them itself: with iDoubleCnt at 3, 12 coins read +36 and 36 are paid.
    const int m = statics().iDoubleCnt;
    setText(commonCoinText, plus(iCommonCoin * m));
    setText(commonRubyText, plus(iCommonRuby * m));
}

void ModeGameManager::giveReward() {
    // A game pays once, whichever of the collect, close and automatic close comes first.
    if (!rewardPending_) return;
    rewardPending_ = false;
    // The factor stays 1 unless the video has set bLookVideoDoubleForReward. Coins go out as an
    // event with the amount as text, rubies through creditRubies.
    const int m = bLookVideoDoubleForReward ? statics().iDoubleCnt.get() : 1;
    Net::Event::fireIn("publicAvatarRPC",
                       {std::string("addGoldMoney"), std::to_string(iCommonCoin * m), std::string("cell")});
    creditRubies(iCommonRuby * m);
}

void ModeGameManager::closeRewardDlg() {
    cancelInvoke("closeRewardDlg");
    // Read before giveReward and DisableCG, which put an end to both conditions; read after them
    // it would be false and the gift that follows would not be scheduled. A repeated call on a
    // closed and paid dialog schedules nothing.
    const bool wasOpen = shown(VIDEOREWARD_CG) || rewardPending_;
    giveReward();
    DisableCG(VIDEOREWARD_CG);
    if (wasOpen) afterRewardDlg();
}

void ModeGameManager::afterRewardDlg() {
    invoke("showLuckRubyLibao", kLuckGiftDelay, &ModeGameManager::showLuckRubyLibao);
}

void ModeGameManager::closeRewardButton() { closeRewardDlg(); }

void ModeGameManager::giveUpRewardButton() { closeRewardDlg(); }

void ModeGameManager::clickGetRewardBtn() { closeRewardDlg(); }

void ModeGameManager::clickCloseChapingRewardBtn() { closeRewardDlg(); }

// Adverts

void ModeGameManager::showChapingObj() {
    // The loading cover has a time limit: the timer takes it down after
    // iShowInterstitialProtectInterval even if closeChapingObj is not called.
    setActive(loadingAdObj, true);
    invoke("delayCloseLoadingAdObj", static_cast<float>(AdmobDlg::iShowInterstitialProtectInterval.get()),
           &ModeGameManager::delayCloseLoadingAdObj);
}

void ModeGameManager::closeChapingObj() {
    setActive(loadingAdObj, false);
    setActive(chapingRewardObj, false);
}

void ModeGameManager::delayShowAllAd() {
    if (AdmobDlg* ads = scheduler()) ads->showAllAd(false);
}

void ModeGameManager::delayCloseLoadingAdObj() { setActive(loadingAdObj, false); }

// Menu gifts

void ModeGameManager::showLuckRubyLibao() {
    // Not over a game that has started meanwhile; a mode that keeps its game-over state under the
    // menu is in its menu all the same.
    if (phase() != Phase::Game && AdmobDlg::canShowLuckRubyLibao()) setActive(luckRubyLibaoBtn, true);
}

void ModeGameManager::jumpRubyLibao() {
    setActive(luckRubyLibaoBtn, false);
    if (AdmobDlg* ads = scheduler()) ads->startRewardVideo(params().luckGiftType);
}

void ModeGameManager::onLuckRubyLibaoFinished() {
    // The rubies are credited here and not on the collect button. clickGetLuckRubyLibaoBtn just
    // closes the dialog, so they are not lost if nobody presses it.
    EnableCG(MENU_RUBY_LIBAO_CG);
    creditRubies(kLuckGiftRubies);
}

void ModeGameManager::showLuckRubyLibaoDlg() { EnableCG(MENU_RUBY_LIBAO_CG); }

void ModeGameManager::clickGetLuckRubyLibaoBtn() { closeMenuVideoRewardDlg(); }

void ModeGameManager::jumpFreeVideoRuby3() {
    if (AdmobDlg* ads = scheduler()) ads->startRewardVideo(params().freeRubiesType);
}

void ModeGameManager::onVideoFreeRuby3Finished() {
    EnableCG(MENU_FREE_RUBE3_CG);
    creditRubies(kFreeRubies);
}

void ModeGameManager::showVideoFreeRuby3Dlg() { EnableCG(MENU_FREE_RUBE3_CG); }

void ModeGameManager::clickGetFreeVideoRuby3Btn() { closeMenuVideoRewardDlg(); }

void ModeGameManager::closeMenuVideoRewardDlg() {
    // Serves both gifts, so it hides both groups without asking which one was open.
    DisableCG(MENU_RUBY_LIBAO_CG);
    DisableCG(MENU_FREE_RUBE3_CG);
}
