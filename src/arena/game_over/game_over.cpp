/*
 * Works out the result and coins of a finished match, reports the records to the server and then
 * decides which panel or advert follows. The coin amount is kept in iVideoRewardGoldBaseCnt, which
 * showResult() sets and the later offers read, so the result has to come first. Panels share the
 * parent allRewardObj, and while that is active the restart and main menu buttons do nothing.
 * Finished videos are noted in flags that update() turns into panel changes. Server traffic leaves
 * as events fired through sendRecord() and serverCall().
 */
#include "arena/game_over/game_over.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/view/loading_fight_mgr.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/newbee_control.hpp"
#include "config/utils.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"
#include "netclient/event.hpp"
#include "shell/services/admob_dlg.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kMinShownLength = 10;
constexpr int kMinCoins = 2;
// Replaces the earned amount in the first game; it is not added to it.
constexpr int kNewbeeCoins = 20;
constexpr int kMinOfferCoins = 8;
constexpr float kOfferDelay = 0.1f;

// An amount won, as the labels show it: "+20".
std::string plus(int amount) { return fmt::format("+{}", amount); }

// Unset labels are skipped, so a screen layout need not provide each of them.
void setText(const GameOver::LabelRef& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->setText(text);
}

void setActive(const GameOver::ObjRef& obj, bool active) {
    if (engine::GameObject* o = obj.get()) o->setActive(active);
}

// Can be null, so callers check it; runNewbeeSequence() relies on the check that start() makes.
AdmobDlg* scheduler() { return AdmobDlg::_instance->get(); }

// The results and best records of the modes that count length and kills.
struct LengthRecords {
    // References to the saved values themselves, so a write through the record changes the save
    // data directly.
    engine::ClassState<int>& maxKill;
    engine::ClassState<int>& maxLength;
    const char* killKey;
    const char* lengthKey;
    int skillMode;  // -1: the skill estimate does not count this mode
};

// The tables are function statics, so the pointer stays valid after the call. Null means that the
// mode does not count length and kills, as with Royale.
const LengthRecords* recordsOf(int mode) {
    static const LengthRecords classic{GameSaveData::maxClassicKill, GameSaveData::maxClassicLength,
                                       "classicKill", "classicLength", GameConfig::classicMode};
    static const LengthRecords limit{GameSaveData::maxLimitKill, GameSaveData::maxLimitLength, "limitKill",
                                     "limitLength", GameConfig::limitMode};
    static const LengthRecords pvp{GameSaveData::maxPvpFreeKill, GameSaveData::maxPvpFreeLength,
                                   "pvpFreeKill", "pvpFreeLength", -1};
    switch (mode) {
        case GameConfig::classicMode: return &classic;
        case GameConfig::limitMode: return &limit;
        case GameConfig::pvpFreeMode: return &pvp;
        default: return nullptr;
    }
}

}  // namespace

// Life of the screen

void GameOver::awake() {
    _instance = engine::Ref<GameOver>(this);
    registerVideoCallbacks();
}

void GameOver::onDestroy() {
    // Cleared only if it still points here, so a newer screen that has already registered itself
    // is not lost.
    if (_instance->get() == this) _instance = engine::Ref<GameOver>();
    // The batches clear the match's segments only while this screen lives; a player who leaves
    // before they are done must not find the rest in the menu or the next match.
    FightManager::force_remove_unload_body();
}

void GameOver::registerVideoCallbacks() {
    // The scheduler calls back only while this screen lives.
    AdmobDlg::registerRewardCallback(AdmobDlg::commonRewardType, *this, [this] { showVideoOverReward(); });
    AdmobDlg::registerRewardCallback(AdmobDlg::chouJiangType, *this, [this] { finishLuckVideo(); });
    AdmobDlg::registerRewardCallback(AdmobDlg::landscapeLuckRubyLibaoType, *this,
                                     [this] { onLuckRubyLibaoFinished(); });
    AdmobDlg::registerRewardCallback(AdmobDlg::landscapeVideoFreeRuby3Type, *this,
                                     [this] { onVideoFreeRuby3Finished(); });
}

void GameOver::start() {
    if (scheduler()) setActive(luckRubyLibaoBtn, false);
    showResult();
    // Must come before the sequence below, which opens panels that this call would close again.
    closeRewardDlg();
    if (scheduler()) runNewbeeSequence();
    // Sent after the sequence, because a video offer there can still raise the amount.
    serverCall("addGoldMoney", std::to_string(iVideoRewardGoldBaseCnt.get()));
}

void GameOver::showResult() {
    royale_ = FightManager::mode == GameConfig::pveRoyaleMode;
    for (const ObjRef& o : arrRoyaleShowObj) setActive(o, royale_);
    for (const ObjRef& o : arrRoyaleHideObj) setActive(o, !royale_);

    // Read before runNewbeeSequence() raises the counter, so it is true only while no earlier
    // result screen has counted a game.
    const bool firstGame = GameSaveData::iNewbeeRewardCnt < 1;
    int length = 0;
    if (royale_) {
        const int rank = FightManager::royaleRank;
        setText(royaleRankNumLabel, std::to_string(rank));
        // Better ranks earn more, in whole coins. With 28 enemies, rank 1 gives 29 / 3 = 9,
        // doubled to 18; rank 10 gives 6; rank 29 gives 0, which the minimum below lifts to 2.
        coins_ = (GameConfig::pveRoyaleEnemyNum + 2 - rank) / 3;
        if (rank <= 1) {
            setText(royaleTipsLabel, LocalizedTerms::WINNER_WINNER__CHICKEN_DINNER_());
            coins_ *= 2;
        } else {
            setText(royaleTipsLabel, LocalizedTerms::don_t_give_up__keep_on_going_());
        }
        coins_ = std::max(coins_, kMinCoins);
        if (firstGame) coins_ = kNewbeeCoins;
        setText(royaleMoneyNumLabel, plus(coins_));
    } else {
        length = FightManager::playerLength;
        setText(lengthLabel, std::to_string(length));
        // The label keeps the true length; the records count at least this much.
        length = std::max(length, kMinShownLength);
        coins_ = std::max<int>(FightManager::collectGoldNum, kMinCoins);
        if (firstGame) coins_ = kNewbeeCoins;
        setText(commMoneyNumLabel, plus(coins_));
    }

    iVideoRewardGoldBaseCnt = coins_;
    // Clears the dead match's segments in batches, from 0.2 seconds on and every 0.05 seconds, in
    // place of one long pause. Leaving the screen removes whatever remains.
    invokeRepeating("clean_unload_body", 0.2f, 0.05f, &GameOver::clean_unload_body);
    const int kills = FightManager::kill;
    setText(killLabel, std::to_string(kills));
    // In Royale the length is still 0 here, but sendRecords() reports the rank there and does not
    // use it.
    sendRecords(length, kills);
}

void GameOver::sendRecords(int length, int kills) {
    const int mode = FightManager::mode;
    if (const LengthRecords* r = recordsOf(mode)) {
        if (kills > r->maxKill) r->maxKill = kills;
        // The server gets the result of this match whether or not it is a new best.
        sendRecord(r->killKey, kills);
        // Decided before the stored best is overwritten, since the comparison would otherwise
        // always fail. Equalling the old best does not count as a new record.
        const bool best = length > r->maxLength;
        if (best) r->maxLength = length;
        setActive(newRecordObj, best);
        setText(maxLengthLabel, std::to_string(r->maxLength.get()));
        sendRecord(r->lengthKey, length);
        if (r->skillMode >= 0)
            if (NewbeeControl* skill = NewbeeControl::_instance->get())
                skill->addPlayerScore(r->skillMode, length);
    } else if (mode == GameConfig::pveRoyaleMode) {
        const int rank = FightManager::royaleRank;
        sendRecord("pveRoyaleModeRank", rank);
        if (NewbeeControl* skill = NewbeeControl::_instance->get())
            skill->addPlayerScore(GameConfig::pveRoyaleMode, rank);
        // Sent only on a win, as the stored count plus one.
        if (rank <= 1) sendRecord("pveRoyaleChicken", GameSaveData::maxPveRoyaleChicken + 1);
    }
}

// The saved counter selects the stage: 0 gives the welcome panel and a skin, 1 opens the lucky
// draw, and from 2 on a comment request or a video offer may come up. Each run raises it by one.
void GameOver::runNewbeeSequence() {
    AdmobDlg& ads = *scheduler();
    const int stage = GameSaveData::iNewbeeRewardCnt;
    if (stage <= 0) {
        GameSaveData::iNewbeeRewardCnt = 1;
        // Saved at once, before the gift is shown, so that quitting now does not bring the first
        // stage back.
        GameSaveData::Save();
        showNewbeeObj();
        serverCall("getLuckSkin", kNewbeeSkin);
        serverCall("setUseSkin", kNewbeeSkin);
        // Without an advert at this stage the game still has to be counted; wantShowAd() does that
        // itself when no advert can be shown.
        if (AdmobDlg::iNewbeeShowAdsTime1 > 0)
            wantShowAd();
        else
            ads.addAllGameCnt();
    } else if (stage == 1) {
        GameSaveData::iNewbeeRewardCnt = 2;
        clickLuckBtn();
        if (AdmobDlg::iNewbeeShowAdsTime2 > 0)
            wantShowAd();
        else
            ads.addAllGameCnt();
    } else {
        GameSaveData::iNewbeeRewardCnt = stage + 1;
        // The comment request goes first, and a video offer is considered only when there is none,
        // so the two do not compete for the panel.
        if (checkMentionComment()) {
            fLastMentionCommentTime = engine::Time::time();
        } else if (ads.isVideoReady()) {
            // Draws 0 to 99, so 51 of 100 cases offer the coin video and the other 49 the lucky
            // draw.
            if (engine::Random::range(0, 100) <= 50) {
                // Makes the offer worth watching: a base of 2 becomes 8, while 20 stays 20.
                iVideoRewardGoldBaseCnt = std::max<int>(iVideoRewardGoldBaseCnt, kMinOfferCoins);
                invoke("showWaitReward", kOfferDelay, &GameOver::showWaitReward);
            } else {
                invoke("clickLuckBtn", kOfferDelay, &GameOver::clickLuckBtn);
            }
        }
        wantShowAd();
    }
}

void GameOver::update() {
    // Each flag is cleared before it is handled, so one finished video is acted on once and not in
    // every frame.
    if (bVideoRewardSucc) {
        bVideoRewardSucc = false;
        openPanel(videoRewardObj);
        setActive(waitShowObj, false);
        setActive(videoOverObj, true);
        // With a base of 8 and a factor of 3 this reads "+24". It replaces the amount on the
        // result screen too, so both places agree.
        const std::string tripled = plus(iVideoRewardGoldBaseCnt * iDoubleCnt);
        setText(royale_ ? royaleMoneyNumLabel : commMoneyNumLabel, tripled);
        setText(rewardMoneyNumLabel, tripled);
    }
    if (bLuckVideoFinished) {
        bLuckVideoFinished = false;
        initRandomLuckIndex();
    }
    setActive(luckButton, true);
    advanceWheel();
}

// Panels

void GameOver::openPanel(const ObjRef& panel) {
    // Turns on the shared parent and then exactly the panel asked for, switching the others off.
    // The cover justLoadingAdObj is not in the list, so it can stay up over a panel.
    setActive(allRewardObj, true);
    for (const ObjRef* p : {&videoRewardObj, &luckRewardObj, &commentObj, &newbeeObj, &chapingObj,
                            &luckRubyLibaoObj, &FreeVideoRuby3Obj})
        setActive(*p, p->get() == panel.get());
}

bool GameOver::overlayShown() const {
    const engine::GameObject* o = allRewardObj.get();
    return o && o->activeSelf();
}

void GameOver::closeRewardDlg() {
    // Hiding allRewardObj is also what makes the restart and main menu buttons respond again.
    for (const ObjRef* p : {&allRewardObj, &videoRewardObj, &luckRewardObj, &commentObj, &newbeeObj,
                            &chapingObj, &justLoadingAdObj})
        setActive(*p, false);
}

void GameOver::showNewbeeObj() {
    openPanel(newbeeObj);
    setText(newbeeJinbiCnt, plus(iVideoRewardGoldBaseCnt.get()));
}

bool GameOver::checkMentionComment() {
    // Once a request has been made its time is above zero, which rules out another for as long as
    // that value is kept.
    if (fLastMentionCommentTime > 0) return false;
    if (AdmobDlg::iAllGameCnt < GameConfig::canCommentMinGameCnt) return false;
    const int mode = FightManager::mode;
    // A low rank number is good, so the rank must be at or below its limit, while the classic
    // length must be at or above its own.
    const bool royaleWin = mode == GameConfig::pveRoyaleMode &&
                           FightManager::royaleRank <= GameConfig::iMinCommentPveRoyaleModeRank;
    const bool longClassic = mode == GameConfig::classicMode &&
                             FightManager::playerLength >= GameConfig::iMinCommentClassicModeLength;
    if (!royaleWin && !longClassic) return false;
    fLastMentionCommentTime = engine::Time::time();
    showCommentObj();
    return true;
}

void GameOver::showCommentObj() { invoke("delayShowCommentObj", 0.1f, &GameOver::delayShowCommentObj); }

void GameOver::delayShowCommentObj() { openPanel(commentObj); }

void GameOver::jumpComment() {
    serverCall("rateInGooglePlay", "1");
    CUtils::OpenStore();
}

// Adverts

void GameOver::wantShowAd() {
    AdmobDlg* ads = scheduler();
    if (!ads) return;
    // With true the call only asks whether an advert can be shown; the showing itself follows in
    // delayShowAllAd(). If the answer is no, the game is counted and no cover appears.
    if (!ads->showAllAd(true)) {
        ads->addAllGameCnt();
        return;
    }
    setActive(justLoadingAdObj, true);
    // The cover goes up before the advert and outlasts its start: with an interval of 2 seconds
    // the advert is called after 1 second and the cover goes after 2.
    const float protect = static_cast<float>(AdmobDlg::iShowInterstitialProtectInterval.get());
    invoke("delayShowAllAd", protect * 0.5f, &GameOver::delayShowAllAd);
    invoke("delayCloseJustLoadingAdObj", protect, &GameOver::delayCloseJustLoadingAdObj);
}

void GameOver::delayShowAllAd() {
    // Looked up again, since the scheduler may have gone during the delay.
    if (AdmobDlg* ads = scheduler()) ads->showAllAd(false);
}

void GameOver::delayCloseJustLoadingAdObj() { setActive(justLoadingAdObj, false); }

void GameOver::showChapingObj() {
    setActive(allRewardObj, true);
    for (const ObjRef* p :
         {&videoRewardObj, &luckRewardObj, &commentObj, &newbeeObj, &luckRubyLibaoObj, &FreeVideoRuby3Obj})
        setActive(*p, false);
    setActive(loadingAdObj, true);
    // The close button comes back only when the interval is over, in the same step that hides the
    // loading notice.
    setActive(closeChapingRewardBtn, false);
    invoke("delayCloseLoadingAdObj", static_cast<float>(AdmobDlg::iShowInterstitialProtectInterval.get()),
           &GameOver::delayCloseLoadingAdObj);
}

void GameOver::delayCloseLoadingAdObj() {
    setActive(loadingAdObj, false);
    setActive(closeChapingRewardBtn, true);
}

void GameOver::clickCloseChapingRewardBtn() { closeRewardDlg(); }

// Leaving

void GameOver::RestartButton() {
    // An open panel has to be closed first, so a reward on offer is not skipped by a stray press.
    if (overlayShown()) return;
    if (AdmobDlg* ads = scheduler()) ads->removeBanner();
    startRoutine(RestartScene());
}

engine::Routine GameOver::RestartScene() {
    // The remaining segments are cleared in one go before the new match starts; the short wait
    // then lets the frame loop run on before the scene changes. The same mode is started again.
    FightManager::force_remove_unload_body();
    co_await engine::WaitSeconds{0.05f};
    SceneMgr::GetInstance().startFight(FightManager::mode);
}

void GameOver::jumpBackMain() {
    if (overlayShown()) return;
    // The spinner starts before the scene change is requested, so the player sees it during the
    // load.
    if (LoadingFightMgr* spinner = LoadingFightMgr::_instance->get()) spinner->beginLoad();
    if (AdmobDlg* ads = scheduler()) ads->removeBanner();
    SceneMgr::GetInstance().enterSceneMain();
}

void GameOver::jumpShop() { SceneMgr::GetInstance().enterScene("shop"); }

void GameOver::jumpHelp() { SceneMgr::GetInstance().enterScene("help"); }

void GameOver::clean_unload_body() { FightManager::remove_unload_body(); }

// What goes to the server

void GameOver::sendRecord(const std::string& key, int value) {
    // Fixes the argument's type at 32 bits, whatever width int has on the platform.
    const std::int32_t v = value;
    Net::Event::fireIn("sendUserRecord", {key, v});
    // Each record goes out twice, the second time with the player's name.
    Net::Event::fireIn("sendUserRecordToBase", {key, v, GameSaveData::cPlayerName.get()});
}

// The data travels as text, so callers convert numbers first.
void GameOver::serverCall(const std::string& call, const std::string& data) {
    Net::Event::fireIn("publicAvatarRPC", {call, data, "cell"});
}

void GameOver::creditRubies(int count) {
    // A float holds whole numbers exactly up to 16,777,216, so ordinary counts lose nothing in the
    // conversion.
    CurrencyController::CreditBalance(2, static_cast<float>(count));
    CUtils::SetBuyItem();
}
