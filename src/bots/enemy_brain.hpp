// What every bot brain does the same way: ten times a second it lets old events expire, picks the
// most urgent one, passes it through its type's response rate and reacts, then hands the wanted
// direction and the boost deadline to the snake's input holder, the road the joystick takes for
// the player. A brain brings its own event types, effect table and reactions.
#pragma once

#include "bots/ai_event_queue.hpp"
#include "engine/core/random.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <string_view>

namespace bots {

// The input holder of a bot's "head": the wanted direction and the time until which it runs.
void pushBotInput(engine::GameObject& root, glm::vec2 dir, float runEndTime, bool pushRun);

// Where an object stands on the play plane.
inline glm::vec2 planeOf(const engine::GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.y};
}

// The direction of a vector, or none for a vector of no length.
inline glm::vec2 normalisedOrZero(glm::vec2 v) {
    const float len = glm::length(v);
    return len > 0 ? v / len : glm::vec2(0);
}

template <class Type>
class EnemyBrain : public engine::Component {
public:
    using Info = AIEventInfo<Type>;

    float responseTime = 0.1f;
    float clock = 0;
    glm::vec2 aiDir{1, 0};
    // Only ever moves forward.
    float aiRunEndTime = 0;

    explicit EnemyBrain(const EffectTable<Type>* table) : table_(table), queue_(table) {}
    EnemyBrain(const EnemyBrain& other) = default;

    void addAIEvent(Type aiType, engine::GameObject* happenObj);

    // One pass of expiry, pick and reaction, as the frame's decision runs it.
    void dealAllEvent();
    // The decision of this frame, when its time has come; returns whether it ran.
    bool decide(float deltaTime);

    const AIEventQueue<Type>& queue() const { return queue_; }
    const EffectTable<Type>& table() const { return *table_; }

    float getEventKeepTime(Type t) const { return table_->of(t).fKeepTime; }
    int getResponseRate(Type t) const { return table_->of(t).iResponseRate; }
    bool getDealRepeat(Type t) const { return table_->of(t).bDealRepeat; }
    bool isEffectDir(Type t) const { return table_->of(t).bDir; }
    bool isEffectRunOrItem(Type t) const { return table_->of(t).bRunOrItem; }
    float getEventRunTime(Type t) const { return table_->fMinRunTime + getEventKeepTime(t); }

protected:
    // What a brain may change of the shared decision: whether it decides at all (the Royale brain
    // only in its own mode), checks that raise events by time rather than by contact, and the
    // gate, which the Royale brain scales by the match's hardness.
    virtual bool decides() const { return true; }
    virtual void senseByTime() {}
    virtual bool passesGate(const Info& e) {
        return engine::Random::range(0, 100) < getResponseRate(e.aiType);
    }
    // The gate passed: the brain's own reaction to the picked event.
    virtual void dealAEvent(const Info& e) = 0;
    // The gate and the reaction; the pick counts as dealt either way.
    void gateAndDeal(const Info& e);
    // A new bot sets off in a direction of its own, with nothing on its mind yet.
    void startWandering();
    // The shared shape of the steering reactions. Whether the event's type may steer, and run
    // when the reaction runs; a refusal is logged after its text, with the type's name.
    bool mayReact(const Info& e, bool run, const char* refusal) const;
    // Heads toward the event's object, or away from it, and runs when asked; false when the
    // object is gone.
    enum class Heading { Toward, Away };
    bool headFor(const Info& e, Heading heading, bool run);
    // The name of an event type, for the log.
    virtual std::string_view eventName(Type t) const = 0;
    void extendRun(const Info& e);
    void pushInput();
    AIEventQueue<Type>& mutableQueue() { return queue_; }

private:
    const EffectTable<Type>* table_;
    AIEventQueue<Type> queue_;
};

}  // namespace bots

#include "bots/enemy_brain_impl.hpp"
