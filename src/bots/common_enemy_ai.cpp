#include "bots/common_enemy_ai.hpp"

#pragma GCC diagnostic ignored "-Wunused-parameter"

const bots::EffectTable<int>& CommonEnemyAI::dicAIET2Effect() {
    static const bots::EffectTable<int> table{};
    return table;
}
std::string_view CommonEnemyAI::typeName(int) { return {}; }
CommonEnemyAI::CommonEnemyAI() : Behaviour(&dicAIET2Effect()) {}
void CommonEnemyAI::start() {}
void CommonEnemyAI::update() {}
void CommonEnemyAI::onTriggerEnter(engine::Collider& other) {}
void CommonEnemyAI::commonAI(engine::GameObject& other) {}
bool CommonEnemyAI::walkToCenter(const AIEventInfo& e) { return false; }
bool CommonEnemyAI::leaveTarget(const AIEventInfo& e) { return false; }
bool CommonEnemyAI::turnBack(const AIEventInfo& e) { return false; }
bool CommonEnemyAI::walkToEat(const AIEventInfo& e) { return false; }
bool CommonEnemyAI::runToEat(const AIEventInfo& e) { return false; }
bool CommonEnemyAI::runAttack(const AIEventInfo& e) { return false; }
void CommonEnemyAI::dealAEvent(const AIEventInfo& e) {}
void CommonEnemyAIRemoteDetect::onTriggerEnter(engine::Collider& other) {}
void CommonEnemyAIRemoteDetect::sense(engine::GameObject& other) {}

namespace bots {
void pushBotInput(engine::GameObject&, glm::vec2, float, bool) {}
}  // namespace bots
