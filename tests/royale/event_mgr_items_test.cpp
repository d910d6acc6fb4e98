// Picking items up: into the bag in Royale, with the player told what it got even when the bag is
// full; elsewhere a touched item only leaves the magnet's pull.
#include "royale_items_world.hpp"

#include "arena/food/pull_food.hpp"

namespace {

using namespace royale_test;

struct EventMgrItemsTest : RoyaleItemsWorld {
    // Calls the collision rule directly with the item's collider, so no physics contact is needed
    // and the item's position does not decide the outcome.
    void touch(const Snake& s, GameObject& item) {
        s.rules->headCollideItem(*item.getComponent<engine::Collider>());
    }
};

TEST_F(EventMgrItemsTest, APickedUpItemGoesIntoTheBagAndThePlayerIsToldWhich) {
    Snake player = make("Player", {0, 0});
    const std::pair<const char*, const char*> cases[] = {
        {"fireItem", "You get skill: fireball"},
        {"bombItem", "You get skill: Bomb"},
        {"batItem", "You get skill: Bat"},
        {"telescopeItem", "You get skill: telescope"},
    };
    int n = 0;
    for (auto [templ, message] : cases) {
        GameObject& o = item(templ, {0.1f, 0});
        // Marks the item as being pulled, so the check below proves that the pick-up ends the pull
        // and not just that it never began.
        o.getComponent<PullFood>()->bRun = true;
        touch(player, o);
        EXPECT_FALSE(o.activeSelf()) << templ;
        EXPECT_FALSE(o.getComponent<PullFood>()->bRun) << templ;
        // The same bag serves all four cases, so the expected count climbs 1, 2, 3, 4.
        EXPECT_EQ(bag(player).getItemCnt(), ++n);
        EXPECT_NE(textLine().find(message), std::string::npos) << textLine();
    }
}

TEST_F(EventMgrItemsTest, AFullBagLeavesTheItemButStillTellsThePlayer) {
    Snake player = make("Player", {0, 0});
    // Filled to the limit through the bag itself, so the only pick-up message that can show comes
    // from the touch below.
    for (int i = 0; i < GameConfig::maxBagItem; ++i) carried(player, "fireItem");
    GameObject& o = item("bombItem", {0.1f, 0});
    touch(player, o);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(bag(player).getItemCnt(), GameConfig::maxBagItem);
    EXPECT_NE(textLine().find("You get skill: Bomb"), std::string::npos);
}

TEST_F(EventMgrItemsTest, OutsideRoyaleAnItemOnlyLeavesThePull) {
    Snake bot = make("enemy", {0, 0});
    // Switched only after the snake is made. The fixture's constructor sets the Royale mode again
    // for each test, so the change does not leak.
    FightManager::mode = GameConfig::classicMode;
    GameObject& o = item("batItem", {0.1f, 0});
    o.getComponent<PullFood>()->bRun = true;
    touch(bot, o);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_FALSE(o.getComponent<PullFood>()->bRun);
    EXPECT_EQ(bag(bot).getItemCnt(), 0);

    Snake bagless = make("enemy", {4, 0});
    engine::destroy(*bagless.headObject->getComponent<Bag>());
    // The bag's removal takes effect during this frame; touching sooner could still find it.
    frames(1);
    touch(bagless, o);
    EXPECT_TRUE(log.has("can't find bag"));
}

}  // namespace
