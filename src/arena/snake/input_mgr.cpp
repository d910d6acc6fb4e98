/*
 * Turns player input, bot decisions and network updates into one heading, run state and next
 * position for the head. The mode and the object's tag decide the source: local snakes step along
 * their own up vector, while a remote one eases towards a point predicted from its last update.
 * That prediction rests on a window of send and arrival times filled by
 * setOtherPlayerTargetPosition. The online player's state goes out as network events, and the item
 * cool-down is passed to the match for display.
 */
#include "arena/snake/input_mgr.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_binding.hpp"
#include "engine/object/game_object.hpp"
#include "netclient/event.hpp"

#include <algorithm>
#include <cstdint>

using engine::GameObject;

namespace {

bool online() { return FightManager::mode == GameConfig::pvpFreeMode; }

bool arenaOffline() {
    const int m = FightManager::mode;
    return m == GameConfig::classicMode || m == GameConfig::limitMode || m == GameConfig::pveRoyaleMode;
}

GameObject& rootOf(const GameObject& headObject) {
    GameObject* parent = headObject.parent();
    return parent ? *parent : const_cast<GameObject&>(headObject);
}

}  // namespace

// Old timing samples are dropped with the run state, so prediction starts again from an empty
// window. The heading and the last item use are kept.
void InputMgr::onEnable() {
    fAIEnemyRunEndTime = 0;
    bRun = false;
    arrSendRecTime.clear();
    fLastSendTime = 0;
    fLastSpeed = 0;
}

void InputMgr::setDirection(glm::vec2 vTargetDirection) {
    const float l = glm::length(vTargetDirection);
    // A zero vector is stored as zero instead of being divided by its length; the head then goes
    // straight on.
    vNormalizedDirection = l > 0 ? vTargetDirection / l : glm::vec2(0);
}

void InputMgr::readKeys() {
    const glm::vec2 keys = engine::keyDirection();
    // Released keys leave the last heading in force, whereas the Space state is overwritten on
    // every call. It is kept apart from bRun so that key and button don't cancel each other.
    if (keys.x != 0 || keys.y != 0) setDirection(keys);
    keyRun_ = engine::Input::key("Space");
}

// The last reported place is carried on along the current heading. From (10, 0) with heading (1,
// 0), speed 4 and 0.25 s to predict, the point is (11, 0).
glm::vec2 InputMgr::predictedPoint() const {
    return vOtherTargetPosition + getPredictTime() * fLastSpeed * vNormalizedDirection;
}

// Not a plain getter for a remote snake: the result is stored and feeds the next predictedPoint,
// so an extra call can change the movement.
glm::vec2 InputMgr::getNormalizedDirection() {
    if (online() && compareTag(tags::otherPlayer)) {
        const glm::vec2 to = predictedPoint() - glm::vec2(rootOf(gameObject()).transform().position());
        const float l = glm::length(to);
        vNormalizedDirection = l > 0 ? to / l : glm::vec2(0);
    }
    return vNormalizedDirection;
}

void InputMgr::startRun() { bRun = true; }
void InputMgr::stopRun() { bRun = false; }

bool InputMgr::isRun() const {
    const bool player = compareTag(tags::player);
    const bool bot = compareTag(tags::enemy);
    if (arenaOffline()) {
        if (player && !GameConfig::bTestAIPlayer) return bRun || keyRun_;
        // Bots, and the player under bTestAIPlayer, run until a set end time, so no stop call is
        // needed.
        if (player || bot) return engine::Time::time() < fAIEnemyRunEndTime;
        return false;
    }
    if (online()) {
        if (player) return bRun || keyRun_;
        // A remote snake sends no run flag here; a reported speed above walking pace stands for
        // it.
        if (compareTag(tags::otherPlayer)) return fLastSpeed > GameConfig::speed;
    }
    return false;
}

glm::vec3 InputMgr::calCurrentPosition(float fTargetSpeed) {
    const float v = std::clamp(fTargetSpeed, GameConfig::speed, GameConfig::runSpeed);
    const GameObject& snake = rootOf(gameObject());
    if (arenaOffline() || (online() && compareTag(tags::player))) {
        // The step starts at the head's position but head::Move gives the result to the root, so
        // the head must sit at the root's origin or its offset would be added every step.
        const glm::vec3 at = transform().position();
        const glm::vec3 up = transform().up();
        const float step = v * engine::Time::fixedDeltaTime();
        return {at.x + up.x * step, at.y + up.y * step, 0};
    }
    if (online() && compareTag(tags::otherPlayer)) {
        const glm::vec3 at = snake.transform().position();
        // At the prediction limit the last update is too old to trust, and the snake waits where
        // it is.
        if (getPredictTime() >= fMaxPredictTime) return at;
        const glm::vec3 target(predictedPoint(), 0);
        // Half of the gap is closed per step: with a still target, a distance of 4 becomes 2, then
        // 1.
        return at + (target - at) * 0.5f;
    }
    return {0, 0, 0};
}

bool InputMgr::needForceMove() const {
    if (!online() || !compareTag(tags::otherPlayer)) return false;
    const glm::vec2 at(rootOf(gameObject()).transform().position());
    return glm::length(at - vOtherTargetPosition) > GameConfig::fForceMoveDistance;
}

void InputMgr::setPlayerPosition() {
    if (!online() || !compareTag(tags::player)) return;
    const glm::vec3 up = transform().up();
    const auto* own = getComponent<head>();
    const float speed = own ? own->speed : GameConfig::speed;
    Net::Event::fireIn("updatePlayerExtInfo", {up.x, up.y, speed, engine::Time::time()});
    const glm::vec3 at = rootOf(gameObject()).transform().position();
    Net::Event::fireIn("updatePlayer", {at.x, at.y, 0.0f, 0.0f});
}

// Online, the local player's length is only sent out, and other snakes' calls do nothing; offline,
// the rules apply it at once.
void InputMgr::setPlayerLen(GameObject*, int iBodyLen) {
    if (online()) {
        if (compareTag(tags::player))
            Net::Event::fireIn("updatePlayerLen", {static_cast<std::int32_t>(iBodyLen)});
        return;
    }
    if (EventMgr* rules = getComponent<EventMgr>()) rules->setPlayerLen(iBodyLen);
}

void InputMgr::setOtherPlayerTargetPosition(glm::vec2 vTargetPostion, float directionX, float directionY,
                                            float speed, float sendTime) {
    vOtherTargetPosition = vTargetPostion;
    vOtherTargetDirection = {directionX, directionY};
    fLastSpeed = speed;
    // The sample pairs the previous update's send time with this arrival.
    addSendTime(fLastSendTime);
    fLastSendTime = sendTime;
}

void InputMgr::addSendTime(float sendTime) {
    arrSendRecTime.push_back({sendTime, engine::Time::time()});
    const auto cap = static_cast<std::size_t>(iMaxAvarageSize);
    // Only the oldest samples go: with 31 entries and a cap of 30, the first one is erased.
    if (arrSendRecTime.size() > cap) arrSendRecTime.erase(arrSendRecTime.begin(), arrSendRecTime.end() - cap);
}

// The mean holds the travel time plus any offset between the two clocks, so it is not a pure delay
// and may even be negative.
float InputMgr::getNetworkAvarageDiffTime() const {
    if (arrSendRecTime.empty()) return 0;
    float sum = 0;
    for (const SendRecTimePair& p : arrSendRecTime) sum += p.fRecTime - p.fSendTime;
    return sum / static_cast<float>(arrSendRecTime.size());
}

// Prediction waits for more than half a window, 16 samples at the default 30; until then the
// target is the last reported place. Subtracting the mean cancels the clock offset: at time 100,
// with a mean of 2 and a last send time of 97.8, 0.2 s is predicted.
float InputMgr::getPredictTime() const {
    if (arrSendRecTime.size() <= static_cast<std::size_t>(iMaxAvarageSize / 2)) return 0;
    const float t = engine::Time::time() - getNetworkAvarageDiffTime() - fLastSendTime;
    return std::clamp(t, 0.0f, fMaxPredictTime);
}

void InputMgr::fixedUpdate() {
    if (!compareTag(tags::player)) return;
    FightManager* match = FightManager::_instance.get().get();
    if (!match) return;
    const float now = engine::Time::time();
    float rate = 0;
    // The rate falls from 1 to 0 in the second after a use: an item used at 10 gives 0.75 at
    // 10.25. This second must match fMinUseItemInterval, which confirmUseItem checks, or the
    // button would show ready too early or too late.
    if (now >= fLastUseItemTime + 1)
        rate = 0;
    else if (now <= fLastUseItemTime)
        rate = 1;
    else
        rate = (fLastUseItemTime + 1 - now) / 1;
    match->refreshBtnCdRate(rate);
}
