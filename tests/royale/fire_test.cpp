// The fire ball: straight on at 4.5 a second, never turning, gone after ten seconds some 45 units
// away; a head it meets dies and is named on the item-kill banner.
#include "royale_items_world.hpp"

#include "royale/items/fire.hpp"

namespace {

using namespace royale_test;

struct FireTest : RoyaleItemsWorld {};

TEST_F(FireTest, FliesStraightForTenSecondsAndBurstsOnce) {
    Snake user = make("enemy", {0, 0});
    user.controller->setEnabled(false);
    carried(user, "fireItem");
    GameObject* o = bag(user).getItem();
    user.headObject->transform().setUp({1, 0, 0});
    user.input->confirmUseItem();
    const engine::Ref<GameObject> ref(*o);
    seconds(2);
    EXPECT_NEAR(at(*o).x, 2 * Fire::fAttackSpeed, 0.25f);
    EXPECT_NEAR(at(*o).y, 0, 1e-4f);
    ASSERT_TRUE(until([&] { return !ref; }, 8.5f));
    int bursts = 0;
    for (const auto& e : rt->activeScene()->objects())
        if (e->name() == "fireExplode" && !e->isTemplate()) {
            ++bursts;
            EXPECT_NEAR(e->transform().position().x, 45, 0.5f);
        }
    EXPECT_EQ(bursts, 1);
}

TEST_F(FireTest, AHeadItMeetsDiesAndTheBannerNamesTheThrower) {
    Snake user = make("enemy", {0, 0});
    Snake victim = make("enemy", {0, 3});
    user.controller->setEnabled(false);
    victim.controller->setEnabled(false);
    carried(user, "fireItem");
    GameObject* o = bag(user).getItem();
    user.input->confirmUseItem();
    Fire& fire = *o->getComponent<Fire>();
    EXPECT_FALSE(fire.bFromPlayer);
    // The head's own contact reaches the collision rules once the ball gets there.
    victim.controller->setEnabled(true);
    ASSERT_TRUE(until([&] { return victim.dead(); }, 1.5f));
    EXPECT_NEAR(FightManager::fShowSoundRoyaleTime, engine::Time::time() + 5, 0.7f);
    EXPECT_FALSE(user.dead()) << "its own ball passed its thrower's head at the start";
}

}  // namespace
