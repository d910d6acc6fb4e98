// The template parts of the shared bot brain; included by its header only.
#pragma once

#include "engine/core/time.hpp"

#include <algorithm>

namespace bots {

template <class Type>
void EnemyBrain<Type>::addAIEvent(Type aiType, engine::GameObject* happenObj) {
    queue_.add(aiType, happenObj, engine::Time::time());
}

template <class Type>
void EnemyBrain<Type>::dealAllEvent() {
    queue_.expire(engine::Time::time());
    if (auto picked = queue_.getValidEvent()) gateAndDeal(*picked);
}

template <class Type>
bool EnemyBrain<Type>::decide(float deltaTime) {
    clock += deltaTime;
    if (clock <= responseTime) return false;
    clock = 0;
    if (!decides()) return false;
    senseByTime();
    dealAllEvent();
    pushInput();
    return true;
}

template <class Type>
void EnemyBrain<Type>::gateAndDeal(const Info& e) {
    if (passesGate(e)) dealAEvent(e);
}

template <class Type>
void EnemyBrain<Type>::extendRun(const Info& e) {
    aiRunEndTime = std::max(aiRunEndTime, e.fHappenTime + getEventRunTime(e.aiType));
}

template <class Type>
void EnemyBrain<Type>::pushInput() {
    pushBotInput(gameObject(), aiDir, aiRunEndTime, aiRunEndTime > engine::Time::time());
}

template <class Type>
void EnemyBrain<Type>::startWandering() {
    const int a = engine::Random::range(0, 10);
    const int b = engine::Random::range(0, 10);
    aiDir = normalisedOrZero({static_cast<float>(a - 5), static_cast<float>(b - 5)});
    pushBotInput(gameObject(), aiDir, aiRunEndTime, false);
    queue_.clear();
}

}  // namespace bots
