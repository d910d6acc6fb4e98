// Royale bots in a whole match of the real game, the player's snake steered by the same brain:
// they collect items and throw them, and none stays caught outside the safe circle for long.
#include "../tools/offline_game.hpp"

#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "royale/items/bat.hpp"
#include "royale/items/bomb.hpp"
#include "royale/items/fire.hpp"
#include "royale/royale_spawn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

struct RoyaleEnemyAIMatch : testing_support::OfflineGame {
    static bool thrownByPlayer(const engine::GameObject& o) {
        if (const auto* b = o.getComponent<Bat>()) return b->bFromPlayer;
        if (const auto* b = o.getComponent<Bomb>()) return b->bFromPlayer;
        if (const auto* f = o.getComponent<Fire>()) return f->bFromPlayer;
        return false;
    }
};

TEST_F(RoyaleEnemyAIMatch, BotsThrowWhatTheyCollectAndDoNotLingerInTheZone) {
    startGame(offline(1));
    GameConfig::bTestAIPlayer = true;
    ASSERT_TRUE(ok("tap jumpPveRoyaleMode"));
    for (int k = 0; k < 20 && run("state")["scene"] != "fight"; ++k) ok("wait 0.1");

    constexpr float kLook = 0.5f;
    std::set<const engine::GameObject*> thrownByBots;
    std::map<const engine::GameObject*, float> outsideFor;
    float longestOutside = 0;
    for (float t = 0; t < 400 && run("state")["scene"] == "fight"; t += kLook) {
        for (const auto& o : game->app().runtime().activeScene()->objects())
            if (o->compareTag("usedItem") && !thrownByPlayer(*o)) thrownByBots.insert(o.get());
        std::map<const engine::GameObject*, float> still;
        if (FightManager* fm = FightManager::_instance->get())
            for (const auto& ref : fm->allSortSnakeList)
                if (const engine::GameObject* root = ref.get(); root && !RoyaleSpawn::inSafeAreaObj(root)) {
                    still[root] = outsideFor[root] + kLook;
                    longestOutside = std::max(longestOutside, still[root]);
                }
        outsideFor = std::move(still);
        ASSERT_TRUE(ok("wait 0.5"));
    }
    EXPECT_EQ(FightManager::royaleRank, 1) << "the match ran to its end";
    EXPECT_GE(thrownByBots.size(), 3u);
    // A bot caught by the spreading zone sprints back to the safe circle or dies in it.
    EXPECT_LT(longestOutside, 8.0f);
}

}  // namespace
