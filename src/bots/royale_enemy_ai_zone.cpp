// The Royale brain's checks of the map's edge and the danger zone, its hardness-scaled gate and
// its walks to the safe centre.
#include "bots/royale_enemy_ai.hpp"

#include "config/game_config.hpp"
#include "engine/core/random.hpp"

void RoyaleEnemyAI::senseByTime() {}
void RoyaleEnemyAI::checkOutScene() {}
bool RoyaleEnemyAI::checkInPoison() { return false; }
void RoyaleEnemyAI::checkMentionPoison() {}

bool RoyaleEnemyAI::passesGate(const AIEventInfo& e) {
    return engine::Random::range(0, 100) < getResponseRate(e.aiType) && needDealEventForPlayer(e);
}

bool RoyaleEnemyAI::needDealEventForPlayer(const AIEventInfo&) { return true; }
bool RoyaleEnemyAI::walkToSafeCenter(const AIEventInfo&) { return false; }
bool RoyaleEnemyAI::runToSafe(const AIEventInfo&) { return false; }
