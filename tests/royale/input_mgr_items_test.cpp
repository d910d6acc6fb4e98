// Using items: the oldest first, one a second at most, marked as thrown by its user; the bat's
// aiming circle and its "No Target" warning for the player.
#include "royale_items_world.hpp"

#include "arena/food/pull_food.hpp"
#include "arena/view/used_item.hpp"
#include "royale/items/fire.hpp"

namespace {

using namespace royale_test;

// Tests reach the item code either through the match manager's button handlers or through the
// snake's own InputMgr, and read the outcome from the bag, the item's tag and the text line.
struct InputMgrItemsTest : RoyaleItemsWorld {};

TEST_F(InputMgrItemsTest, PressingTwiceWithinTheCoolDownUsesOneItem) {
    Snake player = make("Player", {0, 0});
    player.controller->setEnabled(false);
    GameObject& first = carried(player, "fireItem");
    GameObject& second = carried(player, "bombItem");
    frames(1);  // the name label picks its name

    fm->useItemBtnPress();
    fm->useItemBtnRelease();
    seconds(0.5f);
    // Thirty frames after the first throw, so refused. The release further down comes at 30 + 33 =
    // 63 frames, 1.05 seconds, and goes through.
    fm->useItemBtnPress();
    fm->useItemBtnRelease();
    // The bag moves its next item to the front on a throw, so finding the bomb there shows both
    // that the fire ball left and that the bomb did not.
    EXPECT_EQ(bag(player).getItem(), &second) << "the second press came within a second";
    ASSERT_TRUE(first.compareTag("usedItem"));
    EXPECT_EQ(first.getComponent<UsedItem>()->getFromHeadAll(), player.root);
    EXPECT_EQ(first.getComponent<PullFood>(), nullptr) << "a thrown item is no longer pulled";
    const Fire& fire = *first.getComponent<Fire>();
    EXPECT_TRUE(fire.bFromPlayer);
    EXPECT_EQ(fire.cFromName, player.rules->ownName());

    seconds(0.55f);
    // A release with no press before it is enough: the throw happens on release.
    fm->useItemBtnRelease();
    EXPECT_EQ(bag(player).getItemCnt(), 0);
    EXPECT_TRUE(second.compareTag("usedItem"));
}

TEST_F(InputMgrItemsTest, ABatWithNobodyInReachWarnsThePlayerAndFliesAnyway) {
    Snake player = make("Player", {0, 0});
    player.controller->setEnabled(false);
    GameObject& bat = carried(player, "batItem");
    // No frame runs between here and the end of the test, so the messages, the circle and the
    // throw must all come about within these two calls.
    player.input->wantUseItem();
    EXPECT_NE(textLine().find("Approach the enemy's head and use the bat"), std::string::npos);
    ASSERT_TRUE(player.root->find("checkBatAttackCircle"));
    player.input->confirmUseItem();
    EXPECT_NE(textLine().find("No Target"), std::string::npos);
    EXPECT_TRUE(bat.compareTag("usedItem"));
    EXPECT_TRUE(bat.activeSelf());
    // The circle is switched off, not destroyed, so it can still be found under the snake.
    EXPECT_FALSE(player.root->find("checkBatAttackCircle")->activeSelf());
}

TEST_F(InputMgrItemsTest, NothingHappensOutsideRoyaleOrWithAnEmptyBag) {
    Snake bot = make("enemy", {0, 0});
    bot.input->confirmUseItem();  // an empty bag
    GameObject& o = carried(bot, "bombItem");
    // Changed once the item is in the bag, so the mode alone stands between the bot and a throw.
    FightManager::mode = GameConfig::classicMode;
    bot.input->confirmUseItem();
    EXPECT_FALSE(o.compareTag("usedItem"));
    EXPECT_EQ(bag(bot).getItemCnt(), 1);
}

}  // namespace
