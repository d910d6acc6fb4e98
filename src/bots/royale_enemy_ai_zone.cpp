// The Royale brain's checks of the map's edge and the danger zone, its gate scaled by the match's
// hardness, and its walks to the safe centre.
#include "bots/royale_enemy_ai.hpp"

#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "royale/royale_spawn.hpp"

#include <string>

using engine::GameObject;

namespace {

using bots::normalisedOrZero;
using bots::planeOf;

// Within this many seconds of boosting from the edge the bot turns back to the centre; the next
// look comes a little before it could first get that close.
constexpr float kEdgeSeconds = 0.5f;
constexpr float kEdgeLookAhead = 0.55f;
// Zone checks come every this many seconds before the first announcement, and more often with
// each turn.
constexpr float kPoisonCheckBase = 2;
// Past half the safe radius from the next centre, a bot starts to drift towards it, the more
// likely the farther out it is.
constexpr float kMentionFrom = 0.5f;
constexpr float kMentionSteepness = 5;

}  // namespace

void RoyaleEnemyAI::senseByTime() {
    const float now = engine::Time::time();
    if (now > fNextCheckOutSceneTime) checkOutScene();
    if (now > fLastCheckPoisonTime + kPoisonCheckBase / static_cast<float>(RoyaleSpawn::iPoisonTurn + 1)) {
        if (!checkInPoison()) checkMentionPoison();
        fLastCheckPoisonTime = now;
    }
}

void RoyaleEnemyAI::checkOutScene() {
    const float d = glm::length(planeOf(gameObject()));
    const float t = (RoyaleSpawn::fDefaultPoisonRadius - d) / GameConfig::runSpeed;
    fNextCheckOutSceneTime = engine::Time::time() + t - kEdgeLookAhead;
    if (t < kEdgeSeconds) addAIEvent(OutScene, nullptr);
}

bool RoyaleEnemyAI::checkInPoison() {
    if (RoyaleSpawn::inSafeAreaObj(&gameObject())) return false;
    addAIEvent(InPoison, nullptr);
    return true;
}

void RoyaleEnemyAI::checkMentionPoison() {
    const RoyaleSpawn* director = RoyaleSpawn::_instance->get();
    // While the zone spreads the bots only flee it once they are caught outside.
    if (director && director->inBeginPoision() && !director->inMentionPoison()) return;
    const float q = glm::distance(planeOf(gameObject()), RoyaleSpawn::vTarPoisonCenter.get()) /
                    RoyaleSpawn::fNowPoisonRadius;
    if (q <= kMentionFrom) return;
    const int r = engine::Random::range(0, 100);
    if ((q - kMentionFrom) * kMentionSteepness > static_cast<float>(r)) addAIEvent(MentionPosion, nullptr);
}

bool RoyaleEnemyAI::passesGate(const AIEventInfo& e) {
    const int r = engine::Random::range(0, 100);
    if (!(RoyaleSpawn::fHardRate * static_cast<float>(getResponseRate(e.aiType)) > static_cast<float>(r)))
        return false;
    return needDealEventForPlayer(e);
}

bool RoyaleEnemyAI::needDealEventForPlayer(const AIEventInfo& e) {
    if (e.aiType != BD_BatCome && e.aiType != BD_Bomb && e.aiType != BD_Fire) return true;
    GameObject* item = e.oHappenObj.get();
    if (!item || !item->compareTag(tags::usedItem) || !isFromPlayerUserItem(item)) return true;
    // The player's throws are dodged only as the field thins out, and more by a skilled player's
    // opponents.
    NewbeeControl* n = NewbeeControl::_instance->get();
    const float skill = n ? n->getPlayerSkillLevel(GameConfig::pveRoyaleMode) : NewbeeControl::minSkillLevel;
    const int r2 = engine::Random::range(0, 100);
    return skill * static_cast<float>(RoyaleSpawn::getCurResponsePlayerRate()) > static_cast<float>(r2);
}

bool RoyaleEnemyAI::walkToSafeCenter(const AIEventInfo& e) {
    if (!isEffectDir(e.aiType)) {
        engine::Log::info("aiType can not change direction : " + std::string(typeName(e.aiType)));
        return false;
    }
    aiDir = normalisedOrZero(RoyaleSpawn::vTarPoisonCenter.get() - planeOf(gameObject()));
    return true;
}

bool RoyaleEnemyAI::runToSafe(const AIEventInfo& e) {
    if (!isEffectDir(e.aiType) || !isEffectRunOrItem(e.aiType)) {
        engine::Log::info("aiType can not change direction and runitem: " + std::string(typeName(e.aiType)));
        return false;
    }
    aiDir = normalisedOrZero(RoyaleSpawn::vTarPoisonCenter.get() - planeOf(gameObject()));
    extendRun(e);
    return true;
}
