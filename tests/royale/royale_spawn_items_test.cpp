// The director's items: the player's wave on its birth grass, the weighted waves over the safe
// area, the player's starting bag, and the expiry of what dead snakes drop.
#include "royale_items_world.hpp"

#include "arena/food/pull_food.hpp"
#include "arena/tags.hpp"
#include "arena/view/used_item.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace royale_test;

// The director is inactive in this world, so its waves and expiry checks run only when a test
// calls them, after setting the state, location lists or radius they read.
struct RoyaleSpawnItemsTest : RoyaleItemsWorld {
    // Every item lying on the map, by tag.
    std::map<std::string, std::vector<GameObject*>> lying() const {
        // Templates sit in the same object list and bagged items are inactive; both are left out.
        // The pointers are plain ones, good only until the objects are destroyed.
        std::map<std::string, std::vector<GameObject*>> out;
        for (const auto& o : rt->activeScene()->objects())
            if (!o->isTemplate() && o->activeSelf() && tags::isItem(o->tag()))
                out[o->tag()].push_back(o.get());
        return out;
    }
    // Needs checkInitAllRoyaleLocId() to have filled the list. It returns 0 when no grid point
    // lies within 0.01 of the place asked for.
    int gridIdNear(glm::vec2 p) const {
        for (int id : GameConfig::arrAllRoyaleLocId.get())
            if (glm::distance(GameConfig::getLocVector(id), p) < 0.01f) return id;
        return 0;
    }
};

TEST_F(RoyaleSpawnItemsTest, ThePlayersWaveIsTwoOfEachKindOnTheBirthGrassLattice) {
    GameConfig::checkInitAllRoyaleLocId();
    const int grass = gridIdNear({3.5f, 0});
    director->arrGrasslandLocId = {grass};
    director->iPlayerBornLocid = grass;
    director->pState = RoyaleSpawn::GameBegin;
    director->generateItemForPlayer();
    const auto items = lying();
    ASSERT_EQ(items.size(), 4u);
    for (const auto& [tag, list] : items) {
        EXPECT_EQ(list.size(), 2u) << tag;
        for (GameObject* o : list) {
            const glm::vec2 d = at(*o) - glm::vec2(3.5f, 0);
            // Each axis allows -1.4, -0.7, 0 and 0.7, so the lattice reaches one step further to
            // the negative side. std::remainder rounds to the nearest multiple, so a value just
            // under one gives a tiny negative rather than nearly 0.7.
            for (float v : {d.x, d.y}) {
                EXPECT_GE(v, -1.4f - 1e-4f);
                EXPECT_LE(v, 0.7f + 1e-4f);
                EXPECT_NEAR(std::remainder(v, 0.7f), 0, 1e-4f) << "on the lattice";
            }
        }
    }
    EXPECT_NE(textLine().find("There are many items in the grass"), std::string::npos);
}

TEST_F(RoyaleSpawnItemsTest, GrassCountsFourTimesAndStoneTwiceInsideTheSafeArea) {
    GameConfig::checkInitAllRoyaleLocId();
    const int grass = gridIdNear({0, 0}), stone = gridIdNear({3.5f, 0}), plain = gridIdNear({0, 3.5f});
    // Also listed as a stone, yet 14 from the centre against a radius of 10.24: the safe circle
    // must win over the stone's double weight.
    const int far = gridIdNear({14, 0});
    director->arrGrasslandLocId = {grass};
    director->arrStoneLocId = {stone, far};
    RoyaleSpawn::fNowPoisonRadius = 10.24f;
    director->updateCanGenerateItemLocID();
    // Weight is held as repeats of an id in this list, hence the counts.
    const std::vector<int>& ids = RoyaleSpawn::arrCanItemLocId.get();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), grass), 4);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), stone), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), plain), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), far), 0) << "outside the safe circle";
}

TEST_F(RoyaleSpawnItemsTest, ItemPointsBesideAStoneAndAroundAPlainPlace) {
    GameConfig::checkInitAllRoyaleLocId();
    const int stone = gridIdNear({0, 0}), plain = gridIdNear({7, 0});
    director->arrStoneLocId = {stone};
    bool onStone = false;
    // The fixture seeds the random generator, so these 400 draws are the same on each run and the
    // rare zero direction turns up reliably.
    for (int i = 0; i < 400; ++i) {
        const glm::vec2 p = director->randomItemPosByStone(stone);
        // The direction's parts are at most 1 each: never more than 3 out along an axis.
        EXPECT_LE(std::abs(p.x), 3.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y), 3.0f + 1e-4f);
        onStone |= p == glm::vec2(0, 0);
        const glm::vec2 q = director->randomItemPosByOutside(plain) - glm::vec2(7, 0);
        // The larger of the two offsets is tested, so the allowed area is a square around the
        // place, corners included.
        EXPECT_LE(std::max(std::abs(q.x), std::abs(q.y)), GameConfig::fDistanceLocId);
    }
    EXPECT_TRUE(onStone) << "draws of 5 and 5 give no direction: the stone's own point";
}

TEST_F(RoyaleSpawnItemsTest, TheLaterWavesCountTheSnakesAliveAtEachHalf) {
    RoyaleSpawn::arrCanItemLocId = std::vector<int>{};
    struct Case {
        int state, snakes, perKind;
    };
    for (const Case c : {Case{RoyaleSpawn::GenItem1, 3, 8}, Case{RoyaleSpawn::GenItem2, 20, 11},
                         Case{RoyaleSpawn::GenItem2, 15, 8}}) {
        fm->allSortSnakeList.clear();
        // Bare objects will do, since only the length of the ranking matters: in the second wave
        // 20 alive give 11 of each kind and 15 give 8.
        for (int i = 0; i < c.snakes; ++i) fm->allSortSnakeList.emplace_back(engine::createObject("s"));
        director->pState = c.state;
        for (const auto& [tag, list] : lying())
            for (GameObject* o : list) engine::destroy(*o);
        // Lets the previous case's items really go, or they would be counted with the new wave.
        frames(1);
        director->generateSplitItem();
        const auto items = lying();
        for (const char* tag : {"fire", "bomb", "telescope", "bat"})
            EXPECT_EQ(items.at(tag).size(), static_cast<std::size_t>(c.perKind)) << c.snakes << " " << tag;
    }
}

TEST_F(RoyaleSpawnItemsTest, ThePlayerStartsWithTenAFireBallFirst) {
    Snake player = make("Player", {0, 0});
    bag(player).addRewardItem();
    std::vector<std::string> order;
    for (int i = 0; i < bag(player).getItemCnt(); ++i) order.push_back(bag(player).itemAt(i)->tag());
    // Three fire balls, three bombs, two telescopes and two bats. The order matters as much as the
    // counts, since the bag hands out its first item first.
    EXPECT_EQ(order, (std::vector<std::string>{"fire", "bomb", "telescope", "bat", "fire", "bomb",
                                               "telescope", "fire", "bomb", "bat"}));
}

TEST_F(RoyaleSpawnItemsTest, DroppedItemsExpireAfterTenSecondsUnlessTakenPulledOrThrown) {
    GameObject& untouched = item("fireItem", {1, 1});
    GameObject& taken = item("bombItem", {2, 1});
    GameObject& thrown = item("batItem", {3, 1});
    GameObject& pulled = item("telescopeItem", {4, 1});
    for (GameObject* o : {&untouched, &taken, &thrown, &pulled}) director->addRecyleItem(o);
    // A null is ignored, so the size stays at four.
    director->addRecyleItem(nullptr);
    EXPECT_EQ(RoyaleSpawn::dicRecyleItem->size(), 4u);

    // Being inactive is what marks an item as taken, and a UsedItem component is what marks it as
    // thrown.
    taken.setActive(false);
    thrown.addComponent<UsedItem>();
    // A pull toward a head that has run its course: registered and past its end.
    GameObject& magnet = engine::createObject("magnet");
    // The negative time puts the pull past its end at once, but it stays registered, and that
    // alone must stop the expiry.
    FoodSpawn::add_move_food(pulled, magnet, -0.01f);
    ASSERT_TRUE(FoodSpawn::isPull(pulled.getComponent<PullFood>()->id));
    director->checkRecyleItem();
    EXPECT_EQ(RoyaleSpawn::dicRecyleItem->size(), 1u) << "only the untouched one is still watched";

    const engine::Ref<GameObject> ref(untouched);
    seconds(9.0f);
    director->checkRecyleItem();
    frames(1);
    EXPECT_TRUE(ref) << "not yet ten seconds";
    // With the frame run after the first check, 540 + 1 + 60 = 601 frames have passed, just over
    // ten seconds.
    seconds(1.0f);
    director->checkRecyleItem();
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(RoyaleSpawn::dicRecyleItem->empty());
}

}  // namespace
