/*
 * Sets up a match for its mode and keeps its screen current while it runs: score, clock, coins,
 * item bag, sounds and leftover segments. setUpMatch resets the counters and shows the objects of
 * the mode; update then reads the player's snake each frame and, in classic and limit play, works
 * out the coins from its length and kills. The snake is reached through the shared playerHeadAll,
 * which can be empty, so it is looked up afresh at each use. Buttons pass press and release on to
 * the InputMgr of its head. In limit play a one-second tick ends the match by entering the result
 * scene.
 */
#include "arena/match/fight_manager.hpp"

#include "arena/scene_mgr.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/view/newbee_control_fight_scene.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/image.hpp"
#include "royale/items/bag.hpp"
#include "shell/services/admob_dlg.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

using engine::GameObject;

namespace {

void setActive(const FightManager::ObjectRef& o, bool active) {
    if (GameObject* g = o.get()) g->setActive(active);
}

// Gives null when there is no snake, no "head" child or no Bag on it, so callers must check the
// result before using it.
const Bag* playerBag() {
    GameObject* root = FightManager::playerHeadAll->get();
    GameObject* h = root ? root->find("head") : nullptr;
    return h ? h->getComponent<Bag>() : nullptr;
}

InputMgr* playerInput() {
    GameObject* root = FightManager::playerHeadAll->get();
    GameObject* h = root ? root->find("head") : nullptr;
    return h ? h->getComponent<InputMgr>() : nullptr;
}

// The icon pops up where the scene put it, rests a moment and shrinks away.
void flyIcon(GameObject& icon) {
    // A second pickup can come while the icon is still flying; the running tween is stopped so the
    // two do not fight over its scale.
    engine::tween::kill(icon);
    icon.setActive(true);
    icon.transform().setLocalScale(glm::vec3(0.4f));
    icon.transform().setLocalRotation(glm::angleAxis(glm::radians(-25.0f), glm::vec3(0, 0, 1)));
    engine::tween::rotateTo(icon, 0, 0.35f).ease(engine::Ease::QuadOut);
    // The callbacks hold a Ref and look the icon up again, since it may be destroyed before the
    // tween ends. The whole flight takes 0.35 + 0.4 + 0.25 = 1 second.
    engine::Ref<GameObject> ref(icon);
    engine::tween::scaleTo(icon, 1.0f, 0.35f).ease(engine::Ease::BackOut).onComplete([ref] {
        if (GameObject* o = ref.get())
            engine::tween::scaleTo(*o, 0.0f, 0.25f).delay(0.4f).ease(engine::Ease::QuadIn).onComplete([ref] {
                if (GameObject* gone = ref.get()) gone->setActive(false);
            });
    });
}

}  // namespace

void FightManager::awake() {
    _instance = engine::Ref<FightManager>(this);
    // Names taken in an earlier match are released, so this one can hand them out again.
    arrUsedEnemyName->clear();
    AdmobDlg::registerRewardCallback(AdmobDlg::realiveType, *this, [this] { onLookRewardedVideoEnd(); });
}

// The callback registered in awake captures this object, so it has to be removed before the object
// is gone.
void FightManager::onDestroy() { AdmobDlg::removeRewardCallback(AdmobDlg::realiveType, *this); }

void FightManager::start() { setUpMatch(); }

// Brings counters, panels and mode objects to their starting state. The steps after the mode
// choice apply to every mode.
void FightManager::setUpMatch() {
    iUsedReliveChance = 0;
    bPlayerStopMoveFlag = false;
    staticRestartByAdmobVideoPanel = restartByAdmobVideoPanel;

    setActive(restartByAdmobVideoPanel, false);
    setActive(soundMsgForRoyalePanel, false);
    setActive(showSoundMsgPanel, false);
    if (simpleTextLabel) simpleTextLabel->gameObject().setActive(false);
    if (resultRoyaleLabel) resultRoyaleLabel->gameObject().setActive(false);

    // Only limit play runs against the clock; Royale's pace is its danger zone.
    if (timeLabel) timeLabel->gameObject().setActive(mode == GameConfig::limitMode);
    if (mode == GameConfig::limitMode) {
        countTime = GameConfig::limitModeTime;
        if (timeLabel) timeLabel->setText(formatClock(countTime));
        // The first tick comes after one second, so the full time set above stays on the label for
        // that long.
        invokeRepeating("countTimeRepeat", 1, 1, &FightManager::countTimeRepeat);
    }

    AdmobDlg* admob = AdmobDlg::_instance->get();
    if (mode == GameConfig::pveRoyaleMode) {
        for (auto& o : arrRoyaleShowObj) setActive(o, true);
        for (auto& o : arrRoyaleHideObj) setActive(o, false);
        setActive(classicSceneObj, false);
        setActive(royaleSceneObj, true);
        refreshItemBtn();
        setActive(royaleSpawnObj, true);
        if (admob) admob->checkLoadVideo();
    } else if (mode == GameConfig::classicMode || mode == GameConfig::limitMode ||
               mode == GameConfig::pvpFreeMode) {
        if (admob) admob->checkLoadVideo();
        for (auto& o : arrRoyaleShowObj) setActive(o, false);
        setActive(royaleSceneObj, false);
        setActive(classicSceneObj, true);
        setActive(royaleSpawnObj, false);
    }

    killSource = engine::Ref<engine::AudioSource>(gameObject().getComponent<engine::AudioSource>());
    bFirstBlood = false;
    kill = 0;
    collectGoldNum = 0;
    lastCollectGoldNum = 0;
    // Stopping also hides, so neither pickup icon is on screen when the match opens.
    jinBiiTweenStop();
    collectItemiTweenStop();
    playerLength = GameConfig::defaultBodyLen;
    // The player starts in last place: all the enemies plus one.
    royaleRank = GameConfig::pveRoyaleEnemyNum + 1;
    snakeAudioSource = killSource;
    showCollectGoldNum();
}

void FightManager::update() {
    // Without a snake the length and kill count keep their last values, and the relive panel is
    // handed over only once a snake is there again.
    if (GameObject* root = playerHeadAll->get()) {
        playerLength = snakeLength(*root);
        if (lengthLabel) lengthLabel->setText(std::to_string(playerLength.get()));
        if (killLabel) killLabel->setText(std::to_string(kill.get()));
        if (bNeedHideRestartPanel) handOverRelivePanel();
    }
    hideExpiredMessages();
    if (royaleAliveNumLabel) royaleAliveNumLabel->setText(std::to_string(allSortSnakeList.size()));
    // In the other modes collectGoldNum stays at the zero set by setUpMatch as far as this method
    // goes.
    if (mode == GameConfig::classicMode || mode == GameConfig::limitMode) checkUpdateCollectGoldNum();
}

// --- Limit clock ---

std::string FightManager::formatClock(float seconds) {
    // The leading 0 is fixed text, so the form holds for times under ten minutes: 125 seconds
    // gives 02:05.
    const int whole = static_cast<int>(seconds);
    return fmt::format("0{}:{:02d}", static_cast<int>(seconds / 60), whole % 60);
}

void FightManager::countTimeRepeat() {
    // The clock stands still while the player is stopped, but the tick keeps repeating and picks
    // up again later.
    if (bPlayerStopMoveFlag) return;
    countTime -= 1;
    // Zero is still shown for a full second; the match ends on the tick after it. From 2 the label
    // reads 1, then 0, and the third tick leaves.
    if (countTime < 0) {
        // Cancelled first, so no further tick can enter the scene a second time.
        cancelInvoke("countTimeRepeat");
        SceneMgr::GetInstance().enterScene("gameOver");
        return;
    }
    if (timeLabel) timeLabel->setText(formatClock(countTime));
}

// --- Coins ---

int FightManager::coinCount(int length, int kills) {
    // Below 50 there is no length term at all: the logarithm of 0 would be minus infinity.
    const int q = length / 50;
    if (q <= 0) return kills;
    // Dividing by log10 of 2 turns this into a base-two logarithm, so each doubling of the length
    // is worth one more coin: 50 gives 1, 100 gives 2, 200 gives 3 and 400 gives 4.
    const float L = std::log10(static_cast<float>(q)) / 0.30103f;
    // The cast cuts off the fraction, and the extra 0.1 keeps a logarithm that rounds just below a
    // whole number from losing a coin. It also brings some steps forward: length 750 gives 3.907 +
    // 1.1 = 5.007, so 5 coins, the same as 800.
    return kills + static_cast<int>(static_cast<double>(L) + 1.1);
}

void FightManager::checkUpdateCollectGoldNum() {
    collectGoldNum = coinCount(playerLength, kill);
    // The total is worked out anew each frame and drops if the snake gets shorter, while
    // lastCollectGoldNum keeps the peak. After a peak of 5, falling to 3 and climbing back to 5
    // shows nothing; 6 does.
    if (collectGoldNum <= lastCollectGoldNum) return;
    lastCollectGoldNum = collectGoldNum;
    showCollectGoldNum();
    jinBiiTweenStart();
    showSimpleTextMsgOneName(LocalizedTerms::Gold(), "+1");
}

void FightManager::showCollectGoldNum() {
    if (collectGoldNumLabel) collectGoldNumLabel->setText(std::to_string(collectGoldNum.get()));
}

void FightManager::jinBiiTweenStart() {
    if (GameObject* icon = jinBiSprite.get()) flyIcon(*icon);
}

void FightManager::jinBiiTweenStop() {
    if (GameObject* icon = jinBiSprite.get()) {
        // The tween is stopped before hiding, so it does not go on changing a hidden icon.
        engine::tween::kill(*icon);
        icon->setActive(false);
    }
}

void FightManager::collectItemTweenStart() {
    GameObject* icon = collectItemSprite.get();
    const Bag* bag = playerBag();
    // An empty bag has to stop here, because the newest item is read at count - 1, which would be
    // -1.
    if (!icon || !bag || bag->getItemCnt() == 0) return;
    if (auto* image = icon->getComponent<engine::Image>())
        image->setSprite(getItemUISpriteName(bag->itemAt(bag->getItemCnt() - 1)->tag()));
    flyIcon(*icon);
}

void FightManager::collectItemiTweenStop() {
    if (GameObject* icon = collectItemSprite.get()) {
        engine::tween::kill(*icon);
        icon->setActive(false);
    }
}

// --- Item bag and buttons ---

void FightManager::refreshItemBtn() {
    const Bag* bag = playerBag();
    // No bag counts as an empty one, so the number shows 0 and every slot is hidden.
    const int n = bag ? bag->getItemCnt() : 0;
    if (royaleItemNumLabel) royaleItemNumLabel->setText(std::to_string(n));
    for (std::size_t i = 0; i < arrRoyaleItemBag.size(); ++i) {
        GameObject* slot = arrRoyaleItemBag[i].get();
        if (!slot) continue;
        // Slots past the item count get null and are switched off below: with 2 items, slots 0 and
        // 1 show and the rest hide. The number label still gives the full count when the bag holds
        // more than there are slots.
        const GameObject* item = static_cast<int>(i) < n ? bag->itemAt(static_cast<int>(i)) : nullptr;
        if (item)
            if (auto* image = slot->getComponentInChildren<engine::Image>(true))
                image->setSprite(getItemUISpriteName(item->tag()));
        slot->setActive(item != nullptr);
    }
}

void FightManager::refreshBtnCdRate(float fRate) {
    if (GameObject* o = cdRateObj.get())
        if (auto* fill = o->getComponent<engine::Image>()) fill->fillAmount = fRate;
}

// The play hints count each press, whether or not the player has a snake just now.
void FightManager::useItemBtnPress() {
    if (InputMgr* in = playerInput()) in->wantUseItem();
    if (NewbeeControlFightScene* hints = NewbeeControlFightScene::_instance->get()) hints->clickUseItemBtn();
}

// Second half of the press: pressing only announces the item, and releasing confirms its use.
void FightManager::useItemBtnRelease() {
    if (InputMgr* in = playerInput()) in->confirmUseItem();
}

void FightManager::speedButtonPress() {
    if (InputMgr* in = playerInput()) in->startRun();
    if (NewbeeControlFightScene* hints = NewbeeControlFightScene::_instance->get()) hints->clickSpeedUpBtn();
}

// Must follow each speedButtonPress, since that only starts the run and sets no end to it.
void FightManager::speedButtonRelease() {
    if (InputMgr* in = playerInput()) in->stopRun();
}

// Maps an item's tag to its icon for both the bag slots and the flying icon. An unlisted tag gives
// an empty name, so a new item needs its own line here.
std::string FightManager::getItemUISpriteName(const std::string& tag) {
    if (tag == "bomb") return "bombCircle";
    if (tag == "bat") return "bianfuCircle";
    if (tag == "fire") return "fireCircle";
    if (tag == "telescope") return "wangYuanJingCircle";
    return {};
}

void FightManager::showWinLabel() {
    if (resultRoyaleLabel) resultRoyaleLabel->gameObject().setActive(true);
}

// --- Sounds ---

namespace {
// The match sounds share one source, so starting a clip takes the place of the one set before.
void playOn(const engine::Ref<engine::AudioSource>& source, const FightManager::ClipRef& clip) {
    if (engine::AudioSource* s = source.get()) {
        s->setClip(clip);
        s->play();
    }
}
}  // namespace

void FightManager::playUseItemMusic() { playOn(snakeAudioSource, useItemAC); }
void FightManager::playEatItemMusic() { playOn(snakeAudioSource, eatItemAC); }
void FightManager::playDieMusic() { playOn(snakeAudioSource, dieAC); }

// Loudness falls with the distance between the player and the blast; without a snake, an item or a
// source nothing plays.
void FightManager::playExplodeMusic(GameObject* explodeItem) {
    GameObject* root = playerHeadAll->get();
    engine::AudioSource* s = snakeAudioSource.get();
    if (!root || !explodeItem || !s) return;
    const float d = glm::distance(root->transform().position(), explodeItem->transform().position());
    // The ratio is 1 up to a distance of GameConfig::speed and shrinks beyond it: at four times
    // that distance r is 0.25 and the volume set is 0.5. A distance of zero is caught to avoid
    // dividing by it.
    float r = d > 0 ? GameConfig::speed / d : 1.0f;
    if (r >= 1) r = 1;
    if (r <= 0) r = 0.05f;
    s->setVolume(2 * r);
    s->setClip(royaleBoomAC);
    s->play();
}

// --- Leftover segments ---

void FightManager::add_unload_body(GameObject& bodyObj) { allUnloadBody->emplace_back(bodyObj); }

// Destroys at most 20 segments a call, oldest first, which spreads the cost of a long list: 45
// segments take three calls, of 20, 20 and 5. Entries whose object is already gone are skipped but
// still count towards the 20.
void FightManager::remove_unload_body() {
    auto& list = allUnloadBody.get();
    if (list.empty()) return;
    const std::size_t taken = std::min<std::size_t>(20, list.size());
    for (std::size_t k = 0; k < taken; ++k)
        if (GameObject* o = list[k].get()) engine::destroy(*o);
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(taken));
}

// Clears the whole backlog in one call, whatever its length, where remove_unload_body works in
// portions.
void FightManager::force_remove_unload_body() {
    for (auto& r : allUnloadBody.get())
        if (GameObject* o = r.get()) engine::destroy(*o);
    allUnloadBody->clear();
}
