// The brain of a classic or limit bot. Its root's trigger and a remote detector child report what
// the snake meets; the brain turns each sighting into an event of the shared urgency queue and,
// ten times a second, steers away from rocks and bodies, hunts heads it can cut off and eats.
#pragma once

#include "bots/enemy_brain.hpp"
#include "engine/physics/collider.hpp"

#include <string_view>

namespace engine {
class GameObject;
}

class CommonEnemyAI : public engine::Behaviour<CommonEnemyAI, bots::EnemyBrain<int>> {
public:
    // Lower is more urgent. LD_ is sensed by the root's trigger, RD_ by the remote detector.
    enum AIEventType : int {
        LD_Rock = 1,
        LD_Player = 2,
        LD_PlayerLiveBody = 3,
        LD_LiveBody = 4,
        LD_Enemy = 5,
        LD_Detect = 6,
        RD_Rock = 7,
        LD_DieBody = 8,
        RD_DieBody = 9,
        LD_Food = 10,
        RD_Player = 11,
    };
    using AIEventInfo = bots::AIEventInfo<int>;
    using EventEffect = bots::EventEffect;

    static const bots::EffectTable<int>& dicAIET2Effect();
    static std::string_view typeName(int aiType);
    std::string_view eventName(int aiType) const override { return typeName(aiType); }

    CommonEnemyAI();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Classifies what the root's trigger met.
    void commonAI(engine::GameObject& other);

    bool walkToCenter(const AIEventInfo& e);
    bool leaveTarget(const AIEventInfo& e);
    bool turnBack(const AIEventInfo& e);
    bool walkToEat(const AIEventInfo& e);
    bool runToEat(const AIEventInfo& e);
    bool runAttack(const AIEventInfo& e);

protected:
    void dealAEvent(const AIEventInfo& e) override;
};

// On the remote detector child of a bot's root: far sightings of the player, dead segments and
// rocks, handed to the brain of the parent.
class CommonEnemyAIRemoteDetect : public engine::Behaviour<CommonEnemyAIRemoteDetect> {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void sense(engine::GameObject& other);
};
