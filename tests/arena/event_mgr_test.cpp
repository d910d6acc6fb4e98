/*
 * Checks what happens when a snake's head meets food, another head, a rock or a body segment: who
 * grows, who dies and who gets the kill. Contacts come about in two ways: some tests place snakes
 * so that the physics steps bring them together, others hand a collider straight to the snake's
 * rules. The results are then read from the bodies, the controllers and the static counters of
 * FightManager.
 */
#include "snake_world.hpp"

#include "arena/snake/body.hpp"
#include "engine/physics/collider.hpp"

namespace {

using arena_test::SnakeWorld;

engine::Collider& colliderOf(engine::GameObject& o) { return *o.getComponent<engine::Collider>(); }

// Both snakes start 36 long, so one fruit makes the player 36 + 2 = 38 and the bot 36 + 1 = 37.
TEST_F(SnakeWorld, FoodGrowsThePlayerByTwoAndABotByOne) {
    noFruit();
    spawn().generate_init_food();
    auto player = make("Player", {-3, 0});
    auto bot = make("enemy", {3, 0});
    ASSERT_FALSE(spawn().foodAlllist.empty());
    auto& fruit = *spawn().foodAlllist.front();
    const glm::vec3 was = fruit.transform().position();
    player.rules->headCollideFood(colliderOf(fruit));
    bot.rules->headCollideFood(colliderOf(fruit));
    EXPECT_EQ(player.body->bodyLen, 38);
    EXPECT_EQ(bot.body->bodyLen, 37);
    EXPECT_NE(fruit.transform().position(), was);  // fruit comes back elsewhere
}

TEST_F(SnakeWorld, AHeadOnKillsTheBotAndCreditsThePlayer) {
    auto player = make("Player", {0, 0});
    auto bot = make("enemy", {0, 0.2f});
    // Keeps the player under the shield for the whole test, so that of the two heads only the
    // bot's can lose.
    player.controller->notDieEndTime = 1e9f;
    steps(2);  // the heads meet in the contact pass
    frames(1);
    EXPECT_TRUE(bot.dead());
    EXPECT_EQ(FightManager::kill, 1);
    EXPECT_EQ(player.controller->iAllKill, 1);
    EXPECT_EQ(player.controller->iContinueKill, 1);
    EXPECT_FALSE(player.controller->iGameOver);
}

TEST_F(SnakeWorld, KillsWithinAMinuteMakeAStreak) {
    // A player held still, so that a minute of play leaves it where it is.
    auto killer = make("Player", {-4, 0});
    FightManager::bPlayerStopMoveFlag = true;
    // The kills fall at 0, 59.9 and 120.4 s. The third comes 60.5 s after the second, past the
    // minute, so the series starts again at 1 while the total reaches 3.
    for (float gap : {0.0f, 59.9f, 60.5f}) {
        if (gap > 0) seconds(gap);
        auto victim = make("enemy", {4, 0});
        victim.rules->pveCalKillSoundByHead(*killer.headObject);
        engine::destroy(*victim.root);
        frames(1);
    }
    EXPECT_EQ(killer.controller->iAllKill, 3);
    EXPECT_EQ(killer.controller->iContinueKill, 1);
}

TEST_F(SnakeWorld, RocksKillBotsAndEndThePlayersMatchEvenUnderTheShield) {
    auto bot = make("enemy", {GameConfig::maxX - 0.2f, 0});
    bot.input->setDirection({1, 0});
    auto player = make("Player", {0, GameConfig::maxY - 0.2f});
    player.controller->notDieEndTime = 1e9f;  // under the shield all along
    steps(8);
    EXPECT_TRUE(bot.dead());
    EXPECT_TRUE(player.controller->inNotDieTime());
    EXPECT_TRUE(player.controller->iGameOver);
}

TEST_F(SnakeWorld, DeadSegmentsFeedTheEaterAndLiveOnesOfAnotherKillABot) {
    auto victim = make("enemy", {0, 0}, 100);
    auto player = make("Player", {-4, 0});
    auto bot = make("enemy", {4, 0});
    steps(10);
    auto& live = *victim.body->bodyList[3];
    bot.rules->headCollideBody(colliderOf(live));
    EXPECT_TRUE(bot.dead());
    EXPECT_EQ(victim.controller->iAllKill, 1);

    victim.rules->headCollideBody(colliderOf(*victim.body->bodyList[5]));  // its own: nothing
    EXPECT_FALSE(victim.dead());

    victim.controller->die();
    frames(1);
    auto dead = engine::Runtime::current().findObjectsWithTag("body");
    // The tag finds segments of live snakes too, so those without isDie are dropped; one dead
    // segment is then needed for each of the two eaters.
    dead.erase(std::remove_if(dead.begin(), dead.end(),
                              [](auto* o) { return !o->template getComponent<body>()->isDie; }),
               dead.end());
    ASSERT_GE(dead.size(), 2u);
    player.rules->headCollideBody(colliderOf(*dead[0]));
    EXPECT_EQ(player.body->bodyLen, 36 + 6);
    auto other = make("enemy", {6, 6});
    other.rules->headCollideBody(colliderOf(*dead[1]));
    EXPECT_EQ(other.body->bodyLen, 36 + 3);
}

}  // namespace
