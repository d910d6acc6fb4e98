// The brain of a Royale bot. Three senses feed the shared urgency queue: the root's own sphere,
// a wider circle that spots thrown items and bodies, and a far detector for items and heads to
// throw at; ten times a second it also checks the map's edge and the danger zone. It flees the
// zone, dodges bombs and bats, collects and throws items, and otherwise eats.
#pragma once

#include "bots/enemy_brain.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"

#include <string_view>

namespace engine {
class GameObject;
}
class InputMgr;

class RoyaleEnemyAI : public engine::Behaviour<RoyaleEnemyAI, bots::EnemyBrain<int>> {
public:
    // Lower is more urgent. LD_ comes from the root's sphere, BD_ from the big circle, RD_ from the
    // far detector; the rest from the brain's own checks. 7 and 8 are never raised.
    enum AIEventType : int {
        OutScene = 1,
        LD_CollideStone = 2,
        LD_LiveBody = 3,
        LD_Player = 4,
        LD_Enemy = 5,
        LD_Detect = 6,
        BatCome = 7,
        BombCome = 8,
        BD_Player = 9,
        BD_Enemy = 10,
        BD_BatCome = 11,
        BD_Bomb = 12,
        BD_Fire = 13,
        InPoison = 14,
        LD_Item = 15,
        BD_Item = 16,
        LD_DieBody = 17,
        BD_DieBody = 18,
        BD_LiveBody = 19,
        MentionPosion = 20,
        RD_Item = 21,
        LD_Grass = 22,
        RD_Player = 23,
        RD_Enemy = 24,
        LD_Food = 25,
    };
    using AIEventInfo = bots::AIEventInfo<int>;
    using EventEffect = bots::EventEffect;

    static const bots::EffectTable<int>& dicAIET2Effect();
    static std::string_view typeName(int aiType);
    std::string_view eventName(int aiType) const override { return typeName(aiType); }

    float fLastCheckPoisonTime = 0;
    float fNextCheckOutSceneTime = 0;
    engine::Ref<InputMgr> lastInputMgr;
    engine::Ref<engine::GameObject> oLastItem;

    RoyaleEnemyAI();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Classifies what the root's sphere met.
    void royaleAI(engine::GameObject& other);
    // The delayed throw of an aimed item.
    void useItem();

    void checkOutScene();
    bool checkInPoison();
    void checkMentionPoison();

    bool walkToSafeCenter(const AIEventInfo& e);
    bool runToSafe(const AIEventInfo& e);
    bool leaveTarget(const AIEventInfo& e);
    bool escape(const AIEventInfo& e);
    bool walkToEat(const AIEventInfo& e);
    bool walkCircleGrass(const AIEventInfo& e);
    bool runToEat(const AIEventInfo& e);
    bool runAttack(const AIEventInfo& e);
    bool needUseItemToTarget(const AIEventInfo& e);
    bool useItem(const AIEventInfo& e);
    static bool needDealEventForPlayer(const AIEventInfo& e);
    static bool isFromPlayerUserItem(engine::GameObject* item);

protected:
    bool decides() const override;
    void senseByTime() override;
    bool passesGate(const AIEventInfo& e) override;
    void dealAEvent(const AIEventInfo& e) override;

private:
    void attackOrFlee(const AIEventInfo& e);
};

// The wider circle around a Royale bot: thrown items coming its way, bodies and items near by.
class BigCircleDetect : public engine::Behaviour<BigCircleDetect> {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void sense(engine::GameObject& other);
};

// The far detector of a Royale bot: items to fetch and heads to throw at.
class EnemyAIRemoteDetect : public engine::Behaviour<EnemyAIRemoteDetect> {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void sense(engine::GameObject& other);
};
