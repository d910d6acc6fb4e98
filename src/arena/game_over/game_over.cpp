#include "arena/game_over/game_over.hpp"

#include "engine/ui/label.hpp"

void GameOver::closeRewardDlg() {}
void GameOver::showNewbeeObj() {}
bool GameOver::checkMentionComment() { return false; }
void GameOver::showCommentObj() {}
void GameOver::delayShowCommentObj() {}
void GameOver::jumpComment() {}
void GameOver::wantShowAd() {}
void GameOver::delayShowAllAd() {}
void GameOver::delayCloseJustLoadingAdObj() {}
void GameOver::showChapingObj() {}
void GameOver::delayCloseLoadingAdObj() {}
void GameOver::clickCloseChapingRewardBtn() {}
void GameOver::RestartButton() {}
void GameOver::jumpBackMain() {}
void GameOver::jumpShop() {}
void GameOver::jumpHelp() {}
void GameOver::clean_unload_body() {}
engine::Routine GameOver::RestartScene() { co_return; }
void GameOver::clickLuckBtn() {}
void GameOver::clickLuckLookVideoButton() {}
void GameOver::finishLuckVideo() {}
void GameOver::initRandomLuckIndex() {}
void GameOver::showLuckResult() {}
void GameOver::clickConfirmGetRewardButton() {}
const std::string& GameOver::prizeForDraw(int) {
    static const std::string s;
    return s;
}
int GameOver::totalPrizeWeight() { return 0; }
void GameOver::showWaitReward() {}
void GameOver::lookVideoButton() {}
void GameOver::showVideoOverReward() {}
void GameOver::giveUpButton() {}
void GameOver::closeRewardButton() {}
void GameOver::showLuckRubyLibao() {}
void GameOver::jumpRubyLibao() {}
void GameOver::onLuckRubyLibaoFinished() {}
void GameOver::jumpFreeVideoRuby3() {}
void GameOver::onVideoFreeRuby3Finished() {}
void GameOver::clickGetLuckRubyLibaoBtn() {}
void GameOver::clickGetFreeVideoRuby3Btn() {}
void GameOver::awake() {}
void GameOver::start() {}
void GameOver::update() {}
void GameOver::onDestroy() {}
void GameOver::openPanel(const ObjRef&) {}
bool GameOver::overlayShown() const { return false; }
void GameOver::showResult() {}
void GameOver::sendRecords(int, int) {}
void GameOver::runNewbeeSequence() {}
void GameOver::advanceWheel() {}
void GameOver::grantPrize(const std::string&) {}
void GameOver::sendRecord(const std::string&, int) {}
void GameOver::serverCall(const std::string&, const std::string&) {}
void GameOver::creditRubies(int) {}
void GameOver::registerVideoCallbacks() {}
