// The template parts of the shared bot brain; included by its header only.
#pragma once

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <string>

namespace bots {

// Only queues, stamped with the current time, so a trigger callback may call it at any moment;
// nothing is acted on until decide runs.
template <class Type>
void EnemyBrain<Type>::addAIEvent(Type aiType, engine::GameObject* happenObj) {
    queue_.add(aiType, happenObj, engine::Time::time());
}

template <class Type>
void EnemyBrain<Type>::dealAllEvent() {
    // Stale entries go first, so the pick is made among current events. At most one event is dealt
    // with per decision: if the gate refuses it, no second one is tried.
    queue_.expire(engine::Time::time());
    if (auto picked = queue_.getValidEvent()) gateAndDeal(*picked);
}

template <class Type>
bool EnemyBrain<Type>::decide(float deltaTime) {
    // The surplus is dropped at each reset: with a responseTime of 0.1 and frames of 0.04, the
    // third frame reaches 0.12, decides and restarts from 0.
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
    // The later end wins, so a short event cannot cut a boost: a run due to end at 13.0 stays when
    // an event from 12.2 asks for 0.5.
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
    // Draws of 8 and 1 give (3, -4), hence the direction (0.6, -0.8); two fives give no direction.
    aiDir = normalisedOrZero({static_cast<float>(a - 5), static_cast<float>(b - 5)});
    pushBotInput(gameObject(), aiDir, aiRunEndTime, false);
    queue_.clear();
}

template <class Type>
bool EnemyBrain<Type>::mayReact(const Info& e, bool run, const char* refusal) const {
    if (isEffectDir(e.aiType) && (!run || isEffectRunOrItem(e.aiType))) return true;
    engine::Log::info(std::string(refusal) + std::string(eventName(e.aiType)));
    return false;
}

template <class Type>
bool EnemyBrain<Type>::headFor(const Info& e, Heading heading, bool run) {
    engine::GameObject* o = e.oHappenObj.get();
    // The object may be gone by the time its event is picked; aiDir then keeps its last value.
    if (!o) return false;
    const glm::vec2 self = planeOf(gameObject());
    const glm::vec2 there = planeOf(*o);
    aiDir = normalisedOrZero(heading == Heading::Toward ? there - self : self - there);
    if (run) extendRun(e);
    return true;
}

}  // namespace bots
