// The player's leftover segments after a match, and the explosion's volume by distance.
#include "match_fixture.hpp"

#include "config/game_config.hpp"

namespace {

struct FightManagerLeftovers : arenatest::MatchFixture {};

TEST_F(FightManagerLeftovers, SegmentsGoTwentyAtATimeOrAllAtOnce) {
    startMatch();
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int k = 0; k < 45; ++k) {
        engine::GameObject& o = engine::createObject("body");
        made.emplace_back(o);
        FightManager::add_unload_body(o);
    }
    engine::destroy(*made[3]);  // one already gone counts among the twenty
    frames(1);
    FightManager::remove_unload_body();
    frames(1);
    EXPECT_EQ(FightManager::allUnloadBody->size(), 25u);
    EXPECT_FALSE(made[19]);
    EXPECT_TRUE(made[20]);
    FightManager::force_remove_unload_body();
    frames(1);
    EXPECT_TRUE(FightManager::allUnloadBody->empty());
    EXPECT_FALSE(made[44]);
    FightManager::remove_unload_body();  // an empty list is left alone
}

TEST_F(FightManagerLeftovers, AnExplosionSoundsLouderTheCloserItIs) {
    startMatch();
    engine::GameObject& me = snake(40, "me");
    FightManager::playerHeadAll = engine::Ref<engine::GameObject>(me);
    engine::GameObject& bang = engine::createObject("bomb");
    struct Case {
        float distance, volume;
    };
    // Twice the nearness, which our mixer holds at full volume for anything within 3 units.
    for (const Case& c : {Case{0.75f, 1}, Case{0, 1}, Case{7.5f, 0.4f}, Case{15, 0.2f}, Case{1000, 0.003f}}) {
        bang.transform().setPosition({c.distance, 0, 0});
        fm->playExplodeMusic(&bang);
        EXPECT_NEAR(fm->snakeAudioSource->volume(), c.volume, 1e-5f) << c.distance;
    }
    fm->snakeAudioSource->setVolume(0.5f);
    fm->playExplodeMusic(nullptr);
    FightManager::playerHeadAll = engine::Ref<engine::GameObject>();
    fm->playExplodeMusic(&bang);
    EXPECT_EQ(fm->snakeAudioSource->volume(), 0.5f) << "no item or no player: no sound";
}

}  // namespace
