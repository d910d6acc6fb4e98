// The video gifts of the result screen: tripled coins for the match, and the two ruby gifts.
#include "arena/game_over/game_over.hpp"

#include "shell/services/admob_dlg.hpp"

namespace {

constexpr int kLibaoRubies = 10;
constexpr int kFreeRubies = 3;
constexpr float kLibaoOfferDelay = 1;

// Without an ad service this does nothing. Starting a video grants nothing: the gift is given by
// the finishing methods below.
void startVideo(int type) {
    if (AdmobDlg* ads = AdmobDlg::_instance->get()) ads->startRewardVideo(type);
}

}  // namespace

void GameOver::showWaitReward() {
    openPanel(videoRewardObj);
    if (engine::GameObject* o = waitShowObj.get()) o->setActive(true);
    if (engine::GameObject* o = videoOverObj.get()) o->setActive(false);
}

void GameOver::lookVideoButton() { startVideo(AdmobDlg::commonRewardType); }

// Only raises the class-wide flag; no panel changes and no coins are credited here.
void GameOver::showVideoOverReward() { bVideoRewardSucc = true; }

// Closes the tripled-coins offer and, one second later, tries the ruby gift, so the two do not
// overlap.
void GameOver::giveUpButton() {
    closeRewardDlg();
    invoke("showLuckRubyLibao", kLibaoOfferDelay, &GameOver::showLuckRubyLibao);
}

void GameOver::closeRewardButton() { giveUpButton(); }

// Whether the gift may be offered is asked when the delay has run out, not when it was scheduled.
void GameOver::showLuckRubyLibao() {
    if (!AdmobDlg::canShowLuckRubyLibao()) return;
    if (engine::GameObject* o = luckRubyLibaoBtn.get()) o->setActive(true);
}

// The button goes away before the video starts, so one offer cannot start two videos.
void GameOver::jumpRubyLibao() {
    if (engine::GameObject* o = luckRubyLibaoBtn.get()) o->setActive(false);
    startVideo(AdmobDlg::landscapeLuckRubyLibaoType);
}

void GameOver::onLuckRubyLibaoFinished() {
    openPanel(luckRubyLibaoObj);
    creditRubies(kLibaoRubies);
}

void GameOver::jumpFreeVideoRuby3() {
    if (overlayShown()) return;
    startVideo(AdmobDlg::landscapeVideoFreeRuby3Type);
}

void GameOver::onVideoFreeRuby3Finished() {
    openPanel(FreeVideoRuby3Obj);
    creditRubies(kFreeRubies);
}

// The rubies were credited when the panel opened, so this button only closes it.
void GameOver::clickGetLuckRubyLibaoBtn() { closeRewardDlg(); }

void GameOver::clickGetFreeVideoRuby3Btn() { closeRewardDlg(); }
