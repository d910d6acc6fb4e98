// The bomb: thrown 1.5 ahead in a quarter second, a fuse with its blast circle, then one blast that
// takes every other snake within its reach of the landing point, never the thrower.
#include "royale_items_world.hpp"

#include "arena/view/used_item.hpp"
#include "royale/items/bomb.hpp"

namespace {

using namespace royale_test;

struct BombTest : RoyaleItemsWorld {};

TEST_F(BombTest, SlidesAheadThenBlastsEveryoneInReachButItsThrower) {
    Snake thrower = make("enemy", {0, 0});
    carried(thrower, "bombItem");
    // Around the landing point (0, 1.5): inside the reach, just on its edge, and past it.
    Snake inside = make("enemy", {1.2f, 1.5f});
    Snake near = make("enemy", {-0.5f, 2.6f});
    Snake onEdge = make("enemy", {0, 3.0f});
    Snake outside = make("enemy", {-1.6f, 1.5f});
    // Everyone holds still, so distances stay as set.
    for (Snake* s : {&thrower, &inside, &near, &onEdge, &outside}) s->controller->setEnabled(false);

    GameObject* bombObj = bag(thrower).getItem();
    thrower.input->confirmUseItem();
    Bomb& bomb = *bombObj->getComponent<Bomb>();
    EXPECT_TRUE(bombObj->compareTag("usedItem"));
    EXPECT_EQ(bombObj->getComponent<UsedItem>()->getFromHeadAll(), thrower.root);
    EXPECT_NEAR(bomb.vTargetPos.x, 0, 1e-5f);
    EXPECT_NEAR(bomb.vTargetPos.y, 1.5f, 1e-5f);

    seconds(0.6f);
    EXPECT_NEAR(at(*bombObj).y, 1.5f, 0.31f) << "lies where the throw put it";
    GameObject* circle = bomb.usedCircle.get();
    ASSERT_TRUE(circle && circle->activeInHierarchy()) << "the fuse shows the blast circle";
    EXPECT_NEAR(at(*circle).y, 1.5f, 1e-5f) << "centred where the blast will be measured from";
    EXPECT_FALSE(inside.dead());

    ASSERT_TRUE(until([&] { return bomb.bExplode; }, 1.0f));
    const engine::Ref<GameObject> gone(bombObj);
    frames(1);
    EXPECT_TRUE(inside.dead());
    EXPECT_TRUE(near.dead());
    EXPECT_FALSE(onEdge.dead()) << "exactly 1.5 away is out of reach";
    EXPECT_FALSE(outside.dead());
    EXPECT_FALSE(thrower.dead());
    seconds(0.2f);
    EXPECT_FALSE(gone) << "removed shortly after its blast";
}

TEST_F(BombTest, TheHeadOfItsThrowerPassesThroughAndAnotherHeadSetsItOff) {
    Snake thrower = make("enemy", {0, 0});
    Snake victim = make("enemy", {5, 5});
    thrower.controller->setEnabled(false);
    victim.controller->setEnabled(false);
    carried(thrower, "bombItem");
    GameObject* bombObj = bag(thrower).getItem();
    thrower.input->confirmUseItem();
    Bomb& bomb = *bombObj->getComponent<Bomb>();
    auto& collider = *bombObj->getComponent<engine::Collider>();

    thrower.rules->headCollideUsedItem(collider);
    EXPECT_FALSE(thrower.dead());
    EXPECT_FALSE(bomb.bExplode);

    victim.rules->headCollideUsedItem(collider);
    frames(1);
    EXPECT_TRUE(victim.dead());
    EXPECT_TRUE(bomb.bExplode);
    EXPECT_GT(FightManager::fShowSoundRoyaleTime, 0.0f) << "the item-kill banner is up";
}

}  // namespace
