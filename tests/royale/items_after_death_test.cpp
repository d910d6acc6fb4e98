// A Royale snake's items after its end, through the real game: once the player's snake has died
// for good, its bag's list names items that now lie on the map (and may be in a bot's bag), and the
// item key in the second before the result screen must not throw any of them, nor may a bot throw
// anything once the match is over. Nor does the bat's aiming circle outlive the death.
#include "../tools/offline_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/head.hpp"
#include "arena/tags.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "royale/items/bag.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

struct ItemsAfterDeath : testing_support::OfflineGame {
    void SetUp() override {
        app::Settings settings = offline(5);
        settings.adverts = app::AdvertMode::None;  // no relive offer: the first death is the last
        startGame(settings);
    }
    static GameObject* playerHead() {
        GameObject* snake = FightManager::playerHeadAll->get();
        return snake ? snake->find("head") : nullptr;
    }
    static bool playerOver() {
        GameObject* h = playerHead();
        const head* controller = h ? h->getComponent<head>() : nullptr;
        return controller && controller->iGameOver;
    }
    // Every item each Royale snake's bag still lists, the player's first.
    std::vector<engine::Ref<GameObject>> listedItems() {
        std::vector<engine::Ref<GameObject>> out;
        std::vector<GameObject*> heads;
        if (GameObject* h = playerHead()) heads.push_back(h);
        for (GameObject* h : game->app().runtime().findObjectsWithTag(std::string(tags::enemy)))
            heads.push_back(h);
        for (GameObject* h : heads)
            if (const Bag* bag = h->getComponent<Bag>())
                for (const auto& ref : bag->arrItem)
                    if (ref.get()) out.push_back(ref);
        return out;
    }
    // Those not thrown: still there and not marked as used (a thrown one may be gone already).
    static int unused(const std::vector<engine::Ref<GameObject>>& items) {
        int n = 0;
        for (const auto& ref : items)
            if (const GameObject* item = ref.get(); item && !item->compareTag(tags::usedItem)) ++n;
        return n;
    }
    void pressItemKey() {
        ok("key E down");
        ok("key E up");
    }
    bool startRoyale() {
        if (!ok("tap jumpPveRoyaleMode")) return false;
        for (int k = 0; k < 40 && run("state")["scene"] != "fight"; ++k) ok("wait 0.05");
        ok("wait 1.2");
        return run("state")["scene"] == "fight";
    }
    static GameObject* aimingCircle() {
        GameObject* snake = FightManager::playerHeadAll->get();
        return snake ? snake->find("checkBatAttackCircle") : nullptr;
    }
};

TEST_F(ItemsAfterDeath, NothingIsThrownOnceThePlayerHasDiedForGood) {
    ASSERT_TRUE(startRoyale());

    // While alive, the key throws the oldest item.
    const Bag* bag = playerHead() ? playerHead()->getComponent<Bag>() : nullptr;
    ASSERT_TRUE(bag);
    // The player's own bag comes first in the list, so its first entry is the one the key takes.
    const engine::Ref<GameObject> first = bag->arrItem.front();
    const int carried = bag->getItemCnt();
    pressItemKey();
    ASSERT_TRUE(first.get() && first->compareTag(tags::usedItem)) << "the item key threw nothing while alive";
    EXPECT_EQ(bag->getItemCnt(), carried - 1);

    // Straight at the edge until the snake dies.
    ok("key Right down");
    for (int k = 0; k < 600 && !playerOver() && run("state")["scene"] == "fight"; ++k) ok("wait 0.05");
    ok("key Right up");
    ASSERT_TRUE(playerOver()) << "the player's snake did not die";
    ASSERT_EQ(run("state")["scene"], "fight");

    const std::vector<engine::Ref<GameObject>> listed = listedItems();
    ASSERT_FALSE(listed.empty());
    const int unusedBefore = unused(listed);
    // Past the cool-down, the key again and again until the result screen comes.
    ok("wait 0.3");
    int looks = 0;
    for (; looks < 20; ++looks) {
        pressItemKey();
        ok("wait 0.05");
        if (run("state")["scene"] != "fight") break;
        ASSERT_EQ(unused(listed), unusedBefore) << "an item was thrown after the match was over";
    }
    EXPECT_GT(looks, 3);
}

TEST_F(ItemsAfterDeath, TheBatsAimingCircleGoesInTheFrameOfTheDeath) {
    ASSERT_TRUE(startRoyale());
    const Bag* bag = playerHead() ? playerHead()->getComponent<Bag>() : nullptr;
    ASSERT_TRUE(bag);
    // The starting bag holds a bat behind a few other items: throw those, a cool-down apart.
    for (int k = 0; k < 6 && bag->getItem() && !bag->getItem()->compareTag(tags::bat); ++k) {
        pressItemKey();
        ok("wait 1.05");
    }
    ASSERT_TRUE(bag->getItem() && bag->getItem()->compareTag(tags::bat)) << "no bat came first in the bag";

    // The item key held with the bat first shows the circle, and it stays up while the key is held.
    ok("key E down");
    ASSERT_TRUE(aimingCircle() && aimingCircle()->activeInHierarchy()) << "no aiming circle";
    ok("key Right down");
    bool shownUntilTheEnd = true;
    for (int frame = 0; frame < 60 * 40 && !playerOver(); ++frame) {
        shownUntilTheEnd = shownUntilTheEnd && aimingCircle() && aimingCircle()->activeInHierarchy();
        ok("wait 0.0167");  // one frame
    }
    ASSERT_TRUE(playerOver()) << "the player's snake did not die";
    EXPECT_TRUE(shownUntilTheEnd) << "the circle went before the death";
    EXPECT_EQ(run("state")["scene"], "fight") << "the result screen came in the frame of the death";
    const GameObject* circle = aimingCircle();
    EXPECT_FALSE(circle && circle->activeInHierarchy()) << "the aiming circle outlived the death";

    // Held on, or pressed again, the key brings it back no more.
    ok("key E up");
    ok("key E down");
    circle = aimingCircle();
    EXPECT_FALSE(circle && circle->activeInHierarchy());
    ok("key E up");
    ok("key Right up");
}

}  // namespace
