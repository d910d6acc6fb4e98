// The Royale director's life: creation, start, the per-step work, the match clock's states, the
// end of the match and the player's place.
#include "royale/royale_spawn.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/snake/event_mgr.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

#include <cmath>

namespace {

// The end-of-match check and the early-loss rule wait this long after creation, so that a field
// still arriving in batches is not taken for an empty one.
constexpr float kSettleSeconds = 15;

// The state windows in match-clock seconds; each state is entered at the first step inside its
// window. Nothing is entered between the last end of a spread and the time-out.
struct Window {
    float from, to;
};
constexpr Window kWindows[] = {
    {0, 0},                                                          // Defalut: before the first step
    {0, 15},          {15, 30},   {30, 35},   {35, 50},   {50, 65},  // begin, items, turn 1
    {65, 80},         {80, 85},   {85, 100},  {100, 115},            // items, turn 2
    {115, 120},       {120, 135}, {135, 150},                        // turn 3
    {150, 155},       {155, 170}, {170, 600},                        // turn 4
    {1200, INFINITY},                                                // Timeout
};

FightManager* match() { return FightManager::_instance->get(); }

void say(const std::string& text) {
    if (FightManager* fm = match()) fm->showSimpleTextMsg(text);
}

}  // namespace

void RoyaleSpawn::awake() {
    _instance = engine::Ref<RoyaleSpawn>(this);
    arrStoneLocId.clear();
    arrGrasslandLocId.clear();
    arrGrasslandObj.clear();
    iFinalAliveLocid = 0;

    fBeginSpreadTime = 0.0f;
    fTarPoisonRadius = GameConfig::fDefaultPoisonRadius;
    vTarPoisonCenter = glm::vec2(0, 0);
    fLastPoisonRadius = fTarPoisonRadius.get();
    vLastPoisonCenter = vTarPoisonCenter.get();
    iPoisonTurn = 0;
    fNowPoisonRadius = GameConfig::fDefaultPoisonRadius;
    vNowPoisonCenter = glm::vec2(0, 0);

    if (poisonAreaObj) vDefaultPoisonAreaObjScale = poisonAreaObj->transform().localScale();
    if (targetPoisionCircleSprite)
        vDefaultTargetPoisionCircleSpriteScale = targetPoisionCircleSprite->transform().localScale();
    if (runPoisionCircleSprite)
        vDefaultRunPoisionCircleSpriteScale = runPoisionCircleSprite->transform().localScale();
    fStartTime = engine::Time::time();
}

void RoyaleSpawn::start() {
    if (FightManager::mode != GameConfig::pveRoyaleMode) return;
    initHardRate();
    fProcessTime = 0;
    SceneMgr::GetInstance().RoyaleSpawnObj = engine::Ref<engine::GameObject>(gameObject());
    SceneMgr::GetInstance().checkCreateCenterAndStoneAndGrassland();
    pState = Defalut;
    fProcessTime = 0;

    arrCenterPath = getValidPathArray(GameConfig::getLocVector(iFinalAliveLocid), iPoisonMaxTurn);
    if (static_cast<int>(arrCenterPath.size()) != iPoisonMaxTurn)
        arrCenterPath = getValidPathArray({0, 0}, iPoisonMaxTurn);
    updateCanGenerateFoodLocID();

    dicRecyleItem->clear();
    cancelInvoke("checkRecyleItem");
    invokeRepeating("checkRecyleItem", 1, 1, &RoyaleSpawn::checkRecyleItem);
}

void RoyaleSpawn::fixedUpdate() {
    fProcessTime += engine::Time::fixedDeltaTime();
    checkProcessState();
    updatePlayerInMiniMap();
    updatePoisonScene();
    updateMiniMapPoison();
    checkPoisonSubHp();
    checkGameOver();
}

void RoyaleSpawn::checkProcessState() {
    for (int s = GameBegin; s <= Timeout; ++s) {
        const Window w = kWindows[s];
        if (fProcessTime < w.from || fProcessTime >= w.to || pState == s) continue;
        pState = s;
        switch (s) {
            case GameBegin:
                updateCanGenerateFoodLocID();
                generateItemForPlayer();
                break;
            case GenItem1: generateItem(1); break;
            case GenItem2: generateItem(2); break;
            case MenitonPoision1: mentionPoision(1); break;
            case MentionPoision2: mentionPoision(2); break;
            case MentionPoision3: mentionPoision(3); break;
            case MentionPoision4: mentionPoision(4); break;
            case BeginPoision1: beginPoision(1); break;
            case BeginPoision2: beginPoision(2); break;
            case BeginPoision3: beginPoision(3); break;
            case BeginPoision4: beginPoision(4); break;
            // The second end says so like the other three: a silent one leaves the player
            // wondering whether the zone still moves.
            case EndPoision1: endPoision(1); break;
            case EndPoision2: endPoision(2); break;
            case EndPoision3: endPoision(3); break;
            case EndPoision4: endPoision(4); break;
            default: break;
        }
        return;
    }
}

void RoyaleSpawn::beginPoision(int) {
    say(LocalizedTerms::Danger_zone_is_spreading());
    fBeginSpreadTime = engine::Time::time();
}

void RoyaleSpawn::endPoision(int) { say(LocalizedTerms::Danger_zone_stopped_spreading()); }

bool RoyaleSpawn::inMentionPoison() const {
    return pState == MenitonPoision1 || pState == MentionPoision2 || pState == MentionPoision3 ||
           pState == MentionPoision4;
}

bool RoyaleSpawn::inBeginPoision() const {
    return pState == BeginPoision1 || pState == BeginPoision2 || pState == BeginPoision3 ||
           pState == BeginPoision4;
}

int RoyaleSpawn::getCurResponsePlayerRate() {
    const FightManager* fm = match();
    const int alive = fm ? static_cast<int>(fm->allSortSnakeList.size()) : 0;
    return GameConfig::pveRoyaleEnemyNum + 1 - alive;
}

void RoyaleSpawn::initHardRate() { fHardRate = engine::Random::range(0.5f, 1.1f); }

void RoyaleSpawn::checkGameOver() {
    const FightManager* fm = match();
    if (!fm || engine::Time::time() <= fStartTime + kSettleSeconds) return;
    if (fm->allSortSnakeList.size() > 1) return;
    engine::GameObject* player = FightManager::playerHeadAll->get();
    if (!player) return;
    if (engine::GameObject* h = player->find("head"))
        if (auto* events = h->getComponent<EventMgr>()) events->onlyMyself();
}

int RoyaleSpawn::getRoyaleRankByGameover() const {
    const FightManager* fm = match();
    const int alive = fm ? static_cast<int>(fm->allSortSnakeList.size()) : 0;
    constexpr int kEarlyCrowd = (2 * GameConfig::pveRoyaleEnemyNum + 2) / 3;
    // A player out before the field has even thinned counts as last, whatever the list says.
    if (engine::Time::time() <= fStartTime + kSettleSeconds && fm && alive <= kEarlyCrowd)
        return GameConfig::pveRoyaleEnemyNum + 1;
    return alive;
}
