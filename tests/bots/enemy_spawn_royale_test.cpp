// The Royale field: 29 bots within a second and a bit of the spawner's start, each with a bag, the
// Royale brain and its two sensors, a Royale length, and no top-up ever.
#include "../royale/royale_items_world.hpp"

#include "bots/enemy_spawn.hpp"
#include "bots/royale_enemy_ai.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "scenes/fight_parts.hpp"

namespace {

using namespace royale_test;

struct EnemySpawnRoyaleTest : RoyaleItemsWorld {};

TEST_F(EnemySpawnRoyaleTest, TheFieldArrivesWithinASecondFullyFitted) {
    GameObject& o = engine::createObject("EnemySpawn");
    EnemySpawn& spawner = o.addComponent<EnemySpawn>();
    spawner.bigCircleDetectPrefab =
        engine::Ref<GameObject>(rt->activeScene()->findTemplate("bigCircleDetect"));
    spawner.remoteDetectItemPrefab =
        engine::Ref<GameObject>(rt->activeScene()->findTemplate("remoteDetectItem"));
    spawner.defaultSkinPrefab =
        engine::Ref<GameObject>(skinConfigData::instance->get()->getUserPrefab("red"));
    frames(1);
    // The spawner asks for its field 0.3 s after its start. Bots run into each other from their
    // first step, so the ones made are counted by their names.
    seconds(0.25f);
    EXPECT_EQ(EnemySpawn::i, 0);
    seconds(0.1f);
    EXPECT_EQ(EnemySpawn::i, 2) << "29 mod 3 at once";
    ASSERT_TRUE(until([] { return EnemySpawn::i == 29; }, 1.0f)) << EnemySpawn::i;
    for (const auto& ref : fm->allSortSnakeList) {
        GameObject* root = ref.get();
        ASSERT_TRUE(root);
        GameObject* h = root->find("head");
        EXPECT_TRUE(h->compareTag("enemy"));
        EXPECT_TRUE(h->getComponent<Bag>());
        EXPECT_TRUE(root->getComponent<RoyaleEnemyAI>());
        EXPECT_TRUE(root->getComponentInChildren<BigCircleDetect>());
        EXPECT_TRUE(root->getComponentInChildren<EnemyAIRemoteDetect>());
        EXPECT_FLOAT_EQ(root->getComponent<engine::SphereCollider>()->radius(), 0.65f);
        const int len = h->getComponent<BodyManager>()->bodyLen;
        EXPECT_GE(len, GameConfig::defaultBodyLen);
        EXPECT_LE(len, 99);
    }
    // Bots die; in Royale nobody takes their place.
    fm->allSortSnakeList.resize(10);
    spawner.checkAddEnemy();
    EXPECT_EQ(fm->allSortSnakeList.size(), 10u);
}

}  // namespace
