// The bot spawner: the first bots, the top-up by mode, names and where top-up bots appear.
#include "../arena/match_fixture.hpp"

#include "arena/scene_mgr.hpp"
#include "arena/snake/input_mgr.hpp"
#include "bots/common_enemy_ai.hpp"
#include "bots/enemy_spawn.hpp"
#include "config/game_config.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace {

using engine::GameObject;

// Starts a match in a chosen mode, with a small hand-made skin and detector for the spawner to
// copy, and counts the bots as time passes. Each test calls begin first, because it sets the mode
// before the match starts and creates the spawner after it. The count is the length of the match's
// allSortSnakeList, which tests shorten with del_a_enemy to watch the top-up fill it again.
struct EnemySpawnTest : arenatest::MatchFixture {
    EnemySpawn* spawn = nullptr;

    void begin(int mode) {
        FightManager::mode = mode;
        startMatch();
        GameObject& skin = engine::Runtime::current().activeScene()->createTemplate("skin");
        GameObject& headAll = engine::createObject("headAll", &skin);
        // The radius differs on purpose from the 0.8 expected on a finished bot, so the check
        // proves that the spawner sets its own.
        headAll.addComponent<engine::SphereCollider>(0.3f, true);
        GameObject& h = engine::createObject("head", &headAll);
        // The skin's head carries the player's tag, and the spawner has to change it to "enemy" on
        // each bot.
        h.setTag("Player");
        h.addComponent<BodyManager>().setEnabled(false);
        GameObject& eye = engine::Runtime::current().activeScene()->createTemplate("remoteDetect");
        eye.addComponent<CommonEnemyAIRemoteDetect>();
        GameObject& o = engine::createObject("EnemySpawn");
        spawn = &o.addComponent<EnemySpawn>();
        // Both templates are set before the first frame, well ahead of the first set of bots that
        // is made from them.
        spawn->defaultSkinPrefab = engine::Ref<GameObject>(skin);
        spawn->commonEnemyAIRemoteDetectPrefab = engine::Ref<GameObject>(eye);
    }
    int bots() const { return static_cast<int>(fm->allSortSnakeList.size()); }
};

TEST_F(EnemySpawnTest, ABotIsASnakeWithABrainADetectorAndANumberedName) {
    begin(GameConfig::classicMode);
    // The number goes up before it is used, so 41 here names the next bot enemyAll_42.
    EnemySpawn::i = 41;  // the count goes on over matches
    GameObject* bot = spawn->add_a_enemy(true, false);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->name(), "enemyAll_42");
    EXPECT_EQ(bot->find("head")->tag(), "enemy");
    EXPECT_NE(bot->getComponent<CommonEnemyAI>(), nullptr);
    EXPECT_NE(bot->find("head")->getComponent<InputMgr>(), nullptr);
    EXPECT_NE(bot->getComponentInChildren<CommonEnemyAIRemoteDetect>(), nullptr);
    EXPECT_FLOAT_EQ(bot->getComponent<engine::SphereCollider>()->radius(), 0.8f);
    const glm::vec3 p = bot->transform().position();
    EXPECT_LE(std::abs(p.x), 8.192f);
    EXPECT_LE(std::abs(p.y), 8.192f);
    EXPECT_EQ(bots(), 1);
    spawn->del_a_enemy(*bot);
    EXPECT_EQ(bots(), 0);
}

TEST_F(EnemySpawnTest, ClassicStartsWithThirteenAndTopsUpToFourteenOneBotASecond) {
    begin(GameConfig::classicMode);
    // This frame starts the spawner, and the 0.3 s to the first set count from there: none at 0.25
    // s, thirteen at 0.35 s.
    frames(1);
    seconds(0.25f);
    EXPECT_EQ(bots(), 0);
    seconds(0.1f);
    EXPECT_EQ(bots(), 13) << "the first set comes 0.3 s after the spawner starts";
    seconds(0.7f);
    EXPECT_EQ(bots(), 14) << "one more while fewer than 14 live";
    seconds(3);
    EXPECT_EQ(bots(), 14);
    // Leaves 14 - 3 = 11 bots. One second brings back one, and two more seconds the other two.
    for (int k = 0; k < 3; ++k) spawn->del_a_enemy(*fm->allSortSnakeList.back());
    seconds(1);
    EXPECT_EQ(bots(), 12);
    seconds(2);
    EXPECT_EQ(bots(), 14);
}

TEST_F(EnemySpawnTest, LimitTopsUpOnlyBelowThirteen) {
    begin(GameConfig::limitMode);
    frames(1);
    seconds(3);
    EXPECT_EQ(bots(), 13);
    // Down to ten: one second makes eleven, and three more would allow fourteen, but the top-up
    // stops at thirteen.
    for (int k = 0; k < 3; ++k) spawn->del_a_enemy(*fm->allSortSnakeList.back());
    seconds(1);
    EXPECT_EQ(bots(), 11);
    seconds(3);
    EXPECT_EQ(bots(), 13);
}

TEST_F(EnemySpawnTest, ATopUpBotAppearsAtTheFarthestOfFourPoints) {
    begin(GameConfig::classicMode);
    EXPECT_EQ(spawn->getNoCollidePlayerPos(), glm::vec2(0, 0)) << "no player: the centre";
    GameObject& me = snake(36, "me");
    me.transform().setPosition({3, -2, 0});
    FightManager::playerHeadAll = engine::Ref<GameObject>(me);
    // The same seed is set again before the spawner's call, so it draws the same four points. The
    // order matters: x before y for each point, or the two sets would differ.
    engine::Random::seed(99);
    std::vector<glm::vec2> drawn;
    for (int k = 0; k < 4; ++k) {
        const float x = engine::Random::range(GameConfig::minX, GameConfig::maxX);
        drawn.push_back({x, engine::Random::range(GameConfig::minY, GameConfig::maxY)});
    }
    glm::vec2 far = drawn[0];
    for (glm::vec2 d : drawn)
        if (glm::distance(d, glm::vec2(3, -2)) > glm::distance(far, glm::vec2(3, -2))) far = d;
    engine::Random::seed(99);
    EXPECT_EQ(spawn->getNoCollidePlayerPos(), far);
}

TEST_F(EnemySpawnTest, OtherModesGetNoTopUp) {
    begin(GameConfig::pvpFreeMode);
    frames(1);
    // Long enough for both the first set and some top-ups in the other modes, so a count of zero
    // rules out both.
    seconds(3);
    EXPECT_EQ(bots(), 0);
}

}  // namespace
