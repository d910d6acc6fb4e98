#include "arena/match/fight_manager.hpp"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void FightManager::awake() {}
void FightManager::start() {}
void FightManager::update() {}
void FightManager::onDestroy() {}
void FightManager::countTimeRepeat() {}
void FightManager::checkUpdateCollectGoldNum() {}
void FightManager::showCollectGoldNum() {}
int FightManager::coinCount(int length, int kills) { return 0; }
void FightManager::jinBiiTweenStart() {}
void FightManager::jinBiiTweenStop() {}
void FightManager::collectItemTweenStart() {}
void FightManager::collectItemiTweenStop() {}
void FightManager::refreshItemBtn() {}
void FightManager::refreshBtnCdRate(float fRate) {}
void FightManager::useItemBtnPress() {}
void FightManager::useItemBtnRelease() {}
void FightManager::speedButtonPress() {}
void FightManager::speedButtonRelease() {}
std::string FightManager::getItemUISpriteName(const std::string& tag) { return {}; }
void FightManager::showWinLabel() {}
void FightManager::playUseItemMusic() {}
void FightManager::playEatItemMusic() {}
void FightManager::playDieMusic() {}
void FightManager::playExplodeMusic(engine::GameObject* explodeItem) {}
std::string FightManager::formatClock(float seconds) { return {}; }
void FightManager::add_unload_body(engine::GameObject& bodyObj) {}
void FightManager::remove_unload_body() {}
void FightManager::force_remove_unload_body() {}
void FightManager::addSnake(engine::GameObject& snake) {}
void FightManager::removeSnake(engine::GameObject& snake) {}
void FightManager::update_snake_rank(engine::GameObject& curSnake) {}
void FightManager::showRankInfo() {}
int FightManager::snakeLength(const engine::GameObject& snake) { return 0; }
std::string FightManager::rankRowName(const std::string& name) { return {}; }
bool FightManager::checkCanRelive() { return false; }
void FightManager::startReliveCountDown() {}
void FightManager::reliveCountDownRepeat() {}
void FightManager::stopReliveCountDown() {}
void FightManager::playerWillDie() {}
void FightManager::clickGiveUpButton() {}
void FightManager::clickRubyReliveBtn() {}
void FightManager::clickLookVideoButton() {}
void FightManager::onLookRewardedVideoEnd() {}
bool FightManager::showKillMsg(int iAllKill, int iContinueKill, const std::string& cWinName,
                               const std::string& cLoseName, bool bPlayer) {
    return false;
}
bool FightManager::playKillSound(int iAllKill, int iContinueKill) { return false; }
bool FightManager::playContinueKillSoundFirst(int iAllKill, int iContinueKill) { return false; }
bool FightManager::playAllKillSoundFirst(int iAllKill, int iContinueKill) { return false; }
void FightManager::showBattleRoyaleRichKill(const std::string& cWinName, const std::string& cLoseName,
                                            bool bPlayer, const std::string& cTag) {}
void FightManager::showSimpleTextMsg(const std::string& cMsg) {}
void FightManager::showSimpleTextMsgOneName(const std::string& cBeforeName, const std::string& cMsg) {}
void FightManager::showSimpleTextMsgTwoName(const std::string& cBeforeName, const std::string& cMsg,
                                            const std::string& cAfterName) {}
void FightManager::setUpMatch() {}
void FightManager::hideExpiredMessages() {}
void FightManager::handOverRelivePanel() {}
void FightManager::add_last_snake_rank(engine::GameObject& snake) {}
bool FightManager::playVoice(const ClipRef& clip, const std::string& term) { return false; }
bool FightManager::playFirstBlood(int iAllKill) { return false; }
bool FightManager::playSeriesVoice(int iContinueKill) { return false; }
bool FightManager::playTotalVoice(int iAllKill) { return false; }
