// The bag: what it takes, the order it gives items back in, and where a dying snake's items land.
#include "royale_items_world.hpp"

namespace {

using namespace royale_test;

struct BagTest : RoyaleItemsWorld {};

// Even turns add a fireItem and odd ones a bombItem until the bag is at maxBagItem, which the
// counts below expect to be 30.
TEST_F(BagTest, TakesThirtyOldestFirstAndTakesAgainAfterAUse) {
    Snake s = make("enemy", {0, 0});
    std::vector<GameObject*> held;
    for (int i = 0; i < GameConfig::maxBagItem; ++i)
        held.push_back(&carried(s, i % 2 ? "bombItem" : "fireItem"));
    // An item in the bag is switched off in the scene, so activeSelf tells a carried item from one
    // still lying on the ground.
    for (GameObject* o : held) EXPECT_FALSE(o->activeSelf());

    GameObject& extra = item("batItem", {3, 3});
    bag(s).addItem(&extra);
    EXPECT_EQ(bag(s).getItemCnt(), 30);
    EXPECT_TRUE(extra.activeSelf()) << "a full bag leaves the item lying";

    // getItem only looks at the oldest item; removeItem is what takes it out, and held[1] then
    // becomes the front.
    EXPECT_EQ(bag(s).getItem(), held[0]);
    bag(s).removeItem();
    EXPECT_EQ(bag(s).getItem(), held[1]);
    bag(s).addItem(&extra);
    EXPECT_EQ(bag(s).getItemCnt(), 30);
    // After the removal 29 items fill places 0 to 28, so the newcomer goes to the end, at 29.
    EXPECT_EQ(bag(s).itemAt(29), &extra);

    bag(s).addItem(nullptr);
    EXPECT_TRUE(log.has("add item is null"));
}

TEST_F(BagTest, AnItemDestroyedInsideIsSkipped) {
    Snake s = make("enemy", {0, 0});
    GameObject& first = carried(s, "fireItem");
    GameObject& second = carried(s, "bombItem");
    engine::destroy(first);
    // Destruction needs a frame to take effect before the bag is asked again.
    frames(1);
    EXPECT_EQ(bag(s).getItem(), &second);
    EXPECT_EQ(bag(s).getItemCnt(), 1);
    bag(s).removeItem();
    EXPECT_EQ(bag(s).getItem(), nullptr);
    bag(s).removeItem();  // an empty bag gives nothing and minds nothing
    EXPECT_EQ(bag(s).getItemCnt(), 0);
}

TEST_F(BagTest, WithoutADirectorThePlayerStartsEmpty) {
    // Cleared after the fixture's set-up, so that addRewardItem finds no director and must log and
    // return with the bag unchanged.
    RoyaleSpawn::_instance = nullptr;
    Snake s = make("Player", {0, 0});
    bag(s).addRewardItem();
    EXPECT_TRUE(log.has("addRewardItem err, RoyaleSpawn._instance is null"));
    EXPECT_EQ(bag(s).getItemCnt(), 0);
}

TEST_F(BagTest, ADeadSnakesItemsLandAboveAndRightOfItsHeadAndAreWatched) {
    Snake s = make("enemy", {2, -1});
    for (int i = 0; i < 12; ++i) carried(s, "telescopeItem");
    // The landing area is measured from the head, which is away from the origin. With the head at
    // (2, -1), an item at (4, 1) gives d = (2, 2) and passes, while one at (0, 0) gives (-2, 1)
    // and fails.
    const glm::vec2 h = at(*s.headObject);
    bag(s).randomPosAllItem();
    for (int i = 0; i < 12; ++i) {
        GameObject* o = bag(s).itemAt(i);
        ASSERT_TRUE(o->activeSelf());
        const glm::vec2 d = at(*o) - h;
        EXPECT_GE(d.x, 0.0f);
        EXPECT_LE(d.x, 3.5f);
        EXPECT_GE(d.y, 0.0f);
        EXPECT_LE(d.y, 3.5f);
    }
    // One entry for each of the 12 items dropped.
    EXPECT_EQ(RoyaleSpawn::dicRecyleItem->size(), 12u);
}

}  // namespace
