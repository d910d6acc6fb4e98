// The Royale bot's brain: what its three senses report, its checks of the map's edge and the
// danger zone, the gate scaled by the match's hardness, and its dodging, fleeing and throwing.
#include "../config/config_fixture.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "bots/royale_enemy_ai.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "royale/items/bag.hpp"
#include "royale/items/bat.hpp"
#include "royale/items/bomb.hpp"
#include "royale/items/fire.hpp"
#include "royale/items/telescope.hpp"
#include "royale/royale_spawn.hpp"

namespace {

using engine::GameObject;
using AI = RoyaleEnemyAI;

// Drives one Royale bot's brain by hand in an empty scene: tests pass objects to its senses or put
// events into its queue, and read the outcome from the queue, aiDir, aiRunEndTime and the bag.
// decide() runs frames up to the next decision, while tests of one event call quiet() first and
// then dealAllEvent() for an immediate pick. The brain also depends on statics of RoyaleSpawn and
// FightManager, such as the hardness and the zone, so a test sets those before it lets the brain
// act.
struct RoyaleEnemyAITest : configtest::Fixture {
    GameObject* bot = nullptr;
    AI* brain = nullptr;
    InputMgr* input = nullptr;
    Bag* bag = nullptr;

    void SetUp() override {
        FightManager::mode = GameConfig::pveRoyaleMode;
        // A static keeps its value from one test to the next, and the hardness test ends with 0.5.
        // At 1 a pick with a full response rate acts every time.
        RoyaleSpawn::fHardRate = 1.0f;
        rt->registerScene("fight", [](engine::Scene&) {});
        rt->loadSceneNow("fight");
        bot = &makeSnake("bot", "enemy", {0, 0});
        GameObject* h = bot->find("head");
        input = h->getComponent<InputMgr>();
        bag = &h->addComponent<Bag>();
        brain = &bot->addComponent<AI>();
        frames(1);
    }
    // A root with its "head", facing up the screen.
    GameObject& makeSnake(const std::string& name, const std::string& headTag, glm::vec2 at) {
        GameObject& root = engine::createObject(name);
        root.transform().setPosition({at, 0});
        GameObject& h = engine::createObject("head", &root);
        h.setTag(headTag);
        h.addComponent<InputMgr>();
        return root;
    }
    GameObject& thing(const std::string& tag, glm::vec2 at) {
        GameObject& o = engine::createObject(tag);
        o.setTag(tag);
        o.transform().setPosition({at, 0});
        return o;
    }
    // The owner is the snake's root, and null means that the segment belongs to nobody.
    GameObject& segment(GameObject* owner, bool dead, glm::vec2 at) {
        GameObject& o = thing("body", at);
        auto& b = o.addComponent<body>();
        b.headObj = engine::Ref<GameObject>(owner);
        b.isDie = dead;
        return o;
    }
    // Puts a new item straight into the bot's bag, made at (50, 50), well away from the action.
    // Items keep the order of the calls, which matters because the first one decides what the
    // brain may throw.
    template <class Item>
    GameObject& carry(const char* tag) {
        GameObject& o = thing(tag, {50, 50});
        o.addComponent<Item>();
        bag->addItem(&o);
        return o;
    }
    std::vector<int> queued() const {
        std::vector<int> out;
        for (auto& e : brain->queue().events()) out.push_back(e.aiType);
        return out;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Waits for the next decision.
    void decide() {
        // Seven frames at 60 a second are about 0.117 s, long enough for one decision.
        for (int k = 0; k < 7; ++k) frames(1);
    }
    // Clears the list and the brain's timed checks, for a test of one event alone.
    void quiet() {
        // Far-off times keep the edge and zone checks from coming due. They are set before the
        // wait, since a check during it could queue a new event. The zone test sets both back to 0
        // to bring the checks on again.
        brain->fNextCheckOutSceneTime = 1e9f;
        brain->fLastCheckPoisonTime = 1e9f;
        // Three seconds outlast the events queued here, except a coming bat, for which the senses
        // test waits longer.
        seconds(3);
    }
};

TEST_F(RoyaleEnemyAITest, TheThreeSensesSortWhatTheyMeet) {
    GameObject& player = makeSnake("me", "Player", {3, 0});
    GameObject& lying = thing("bomb", {1, 1});
    // Ten objects give seven entries: the bot's own head, its own body and the item already thrown
    // are ignored by this sense. The player's body counts as LD_LiveBody like that of any other
    // snake.
    brain->royaleAI(thing("rock", {1, 1}));
    brain->royaleAI(*bot->find("head"));
    brain->royaleAI(thing("enemy", {1, 1}));
    brain->royaleAI(segment(bot, false, {1, 1}));
    brain->royaleAI(segment(&player, false, {1, 1}));
    brain->royaleAI(segment(nullptr, true, {1, 1}));
    brain->royaleAI(lying);
    brain->royaleAI(thing("food", {1, 1}));
    brain->royaleAI(thing("grassland", {1, 1}));
    brain->royaleAI(thing("usedItem", {1, 1}));
    EXPECT_EQ(queued(), (std::vector<int>{AI::LD_CollideStone, AI::LD_LiveBody, AI::LD_Enemy, AI::LD_Item,
                                          AI::LD_DieBody, AI::LD_Grass, AI::LD_Food}));
    quiet();

    GameObject& big = engine::createObject("big", bot);
    auto& circle = big.addComponent<BigCircleDetect>();
    // Thrown items share the tag "usedItem", so the sense has to tell them apart by component. A
    // bat also has to be aimed at this bot: the one aimed at the player leaves no entry.
    GameObject& batAtMe = thing("usedItem", {2, 0});
    batAtMe.addComponent<Bat>().oTargetHeadAll = engine::Ref<GameObject>(bot);
    GameObject& batAtOther = thing("usedItem", {2, 0});
    batAtOther.addComponent<Bat>().oTargetHeadAll = engine::Ref<GameObject>(player);
    GameObject& bomb = thing("usedItem", {2, 0});
    bomb.addComponent<Bomb>();
    GameObject& fire = thing("usedItem", {2, 0});
    fire.addComponent<Fire>();
    for (GameObject* o : {&batAtMe, &batAtOther, &bomb, &fire}) circle.sense(*o);
    circle.sense(*player.find("head"));
    circle.sense(*bot->find("head"));  // its own head too
    // The bot's own body is ignored, so the single BD_LiveBody in the list comes from the player's
    // segment.
    circle.sense(segment(bot, false, {1, 1}));
    circle.sense(segment(&player, false, {1, 1}));
    circle.sense(lying);
    EXPECT_EQ(queued(), (std::vector<int>{AI::BD_Player, AI::BD_Enemy, AI::BD_BatCome, AI::BD_Bomb,
                                          AI::BD_Fire, AI::BD_Item, AI::BD_LiveBody}));
    quiet();
    seconds(Bat::iRunTime);  // a bat coming is kept in mind for its whole flight

    GameObject& far = engine::createObject("far", bot);
    auto& remote = far.addComponent<EnemyAIRemoteDetect>();
    remote.sense(lying);
    remote.sense(*player.find("head"));
    remote.sense(thing("enemy", {4, 4}));
    remote.sense(thing("food", {4, 4}));
    EXPECT_EQ(queued(), (std::vector<int>{AI::RD_Item, AI::RD_Player, AI::RD_Enemy}));

    // A sensor without a bot above it has no brain to tell, so the bot's queue must keep its three
    // entries.
    GameObject& orphan = engine::createObject("far");
    orphan.addComponent<EnemyAIRemoteDetect>().sense(lying);
    EXPECT_EQ(queued().size(), 3u);
}

TEST_F(RoyaleEnemyAITest, TheEdgeAndTheZoneSendTheBotToTheNextSafeCentre) {
    // The next centre and the current one differ so that the test can tell which is steered to.
    // From (0, -19.2) the way to the next is (-5, 19.2) before normalising, while the current one
    // would give (-4, 19.2).
    RoyaleSpawn::vTarPoisonCenter = glm::vec2(-5, 0);
    RoyaleSpawn::vNowPoisonCenter = glm::vec2(-4, 0);
    RoyaleSpawn::fNowPoisonRadius = 10.0f;
    struct Case {
        const char* what;
        glm::vec2 at;
        int raised;
    };
    // The last position is 12 from the current centre at (-4, 0), more than the radius of 10. The
    // first two lie outside the circle as well, yet OutScene has to come first there.
    for (const Case c : {Case{"past the map's edge", {21, 0}, AI::OutScene},
                         Case{"within 1.5 of the edge", {0, -19.2f}, AI::OutScene},
                         Case{"outside the safe circle", {8, 0}, AI::InPoison}}) {
        bot->transform().setPosition({c.at, 0});
        // Zero makes both checks due at once, so the next decision already sees the new position.
        brain->fNextCheckOutSceneTime = 0;
        brain->fLastCheckPoisonTime = 0;
        decide();
        ASSERT_FALSE(queued().empty()) << c.what;
        EXPECT_EQ(queued().front(), c.raised) << c.what;
        const glm::vec2 want = glm::normalize(glm::vec2(-5, 0) - c.at);
        EXPECT_NEAR(brain->aiDir.x, want.x, 1e-5f) << c.what;
        EXPECT_NEAR(brain->aiDir.y, want.y, 1e-5f) << c.what;
        // Moves the bot inside the circle, one unit from its current centre and far from the edge,
        // so that nothing is raised again while the old event runs out.
        bot->transform().setPosition({-5, 0, 0});
        seconds(2.5f);
    }
    // Fleeing the zone is a sprint of two seconds past the keep time.
    EXPECT_GT(brain->aiRunEndTime, engine::Time::time());
}

TEST_F(RoyaleEnemyAITest, FarFromTheNextCentreItDriftsThereExceptWhileTheZoneSpreads) {
    GameObject& directorObj = engine::createObject("RoyaleSpawn");
    // Made inactive before the component is added, so RoyaleSpawn doesn't run and change the zone.
    // The test writes its state and the static _instance by hand.
    directorObj.setActive(false);
    RoyaleSpawn& director = directorObj.addComponent<RoyaleSpawn>();
    RoyaleSpawn::_instance = engine::Ref<RoyaleSpawn>(director);
    RoyaleSpawn::fNowPoisonRadius = 10.0f;
    RoyaleSpawn::vTarPoisonCenter = glm::vec2(0, 0);
    // About ten units out at radius ten: half a radius past half, so draws below about 2.5 raise it.
    bot->transform().setPosition({9.9f, 0, 0});
    struct Case {
        int state;
        bool raises;
    };
    for (const Case c : {Case{RoyaleSpawn::BeginPoision1, false}, Case{RoyaleSpawn::MenitonPoision1, true},
                         Case{RoyaleSpawn::EndPoision1, true}}) {
        // Removes a MentionPosion left by the case before, which would make the contains() check
        // pass or fail wrongly.
        quiet();
        director.pState = c.state;
        // Each check depends on a random draw, so many tries are needed before the absence of the
        // event means that the state forbids it.
        for (int k = 0; k < 300; ++k) brain->checkMentionPoison();
        EXPECT_EQ(brain->queue().contains(AI::MentionPosion), c.raises) << c.state;
    }
    quiet();
    // Half of the radius of 10 is 5, so at 4.9 from the next centre no draw may raise the event.
    bot->transform().setPosition({4.9f, 0, 0});
    for (int k = 0; k < 300; ++k) brain->checkMentionPoison();
    EXPECT_FALSE(brain->queue().contains(AI::MentionPosion)) << "within half the radius";
}

TEST_F(RoyaleEnemyAITest, TheHardnessScalesHowOftenAPickActs) {
    GameObject& food = thing("food", {0, 5});
    // The hardness multiplies the response rate of 100: at 1.1 that is more than enough and at 1.0
    // just enough to act every time, while 0.5 leaves one chance in two.
    for (const float hard : {1.1f, 1.0f, 0.5f}) {
        RoyaleSpawn::fHardRate = hard;
        int acted = 0;
        for (int k = 0; k < 400; ++k) {
            brain->aiDir = {1, 0};
            // The food event of the last round has to be gone, because a once-only event that
            // still holds the front would not react again.
            quiet();
            brain->addAIEvent(AI::LD_Food, &food);
            brain->dealAllEvent();
            acted += brain->aiDir == glm::vec2(0, 1) ? 1 : 0;
        }
        // With even chances a count over 400 picks varies by about 10 around 200, so the margin of
        // 40 leaves room for luck but still catches a wrong scale.
        if (hard >= 1.0f)
            EXPECT_EQ(acted, 400) << hard;
        else
            EXPECT_NEAR(acted, 200, 40) << hard;
    }
}

TEST_F(RoyaleEnemyAITest, ThePlayersThrowsAreDodgedOnlyAsTheFieldThinsOut) {
    FightManager& fm = engine::createObject("FightManager").addComponent<FightManager>();
    // Thirty entries stand for a full field. The number of snakes already out is what makes
    // dodging likelier: 0 now, and 30 - 2 = 28 after the resize below.
    for (int i = 0; i < 30; ++i) fm.allSortSnakeList.emplace_back(engine::createObject("snake"));
    GameObject& playersBomb = thing("usedItem", {0, 1});
    playersBomb.addComponent<Bomb>().bFromPlayer = true;
    GameObject& botsBomb = thing("usedItem", {0, 1});
    // bFromPlayer is left unset here, so this bomb counts as thrown by a bot and is dealt with
    // however full the field is.
    botsBomb.addComponent<Bomb>();
    const AI::AIEventInfo fromPlayer{AI::BD_Bomb, 0, engine::Ref<GameObject>(playersBomb)};
    const AI::AIEventInfo fromBot{AI::BD_Bomb, 0, engine::Ref<GameObject>(botsBomb)};
    for (int k = 0; k < 100; ++k) {
        EXPECT_FALSE(AI::needDealEventForPlayer(fromPlayer)) << "all thirty still in: never";
        EXPECT_TRUE(AI::needDealEventForPlayer(fromBot));
    }
    fm.allSortSnakeList.resize(2);  // 28 out: skill times 28 beats most draws
    int dodged = 0;
    // The answer is drawn anew on each call, so the test asks only that some of a hundred throws
    // are dodged.
    for (int k = 0; k < 100; ++k) dodged += AI::needDealEventForPlayer(fromPlayer) ? 1 : 0;
    EXPECT_GT(dodged, 0);
}

TEST_F(RoyaleEnemyAITest, AHeadInTheBigCircleHoldsBackLessUrgentEventsForATenthOfASecond) {
    GameObject& player = makeSnake("me", "Player", {3, 0});
    GameObject& food = thing("food", {0, 5});
    quiet();
    brain->aiDir = {1, 0};
    brain->addAIEvent(AI::BD_Player, player.find("head"));
    // The food is less urgent and lands behind the sighting. The first pick goes to the front
    // entry alone, so the food isn't reached even though the sighting does nothing.
    brain->addAIEvent(AI::LD_Food, &food);
    brain->dealAllEvent();
    EXPECT_EQ(brain->aiDir, glm::vec2(1, 0)) << "a sighting that asks nothing, yet it is the pick";
    seconds(0.1f);
    // Added afresh after the wait, so that there is food to pick once the sighting has left,
    // whatever became of the first entry.
    brain->addAIEvent(AI::LD_Food, &food);
    brain->dealAllEvent();
    EXPECT_EQ(brain->aiDir, glm::vec2(0, 1));
}

TEST_F(RoyaleEnemyAITest, ABombComingIsEscapedAtASprint) {
    GameObject& bomb = thing("usedItem", {0, 1});
    bomb.addComponent<Bomb>();
    quiet();
    // Taken before the event is added, since the sprint ends 3 s after the bomb was sensed. The
    // bomb lies straight above the bot, so the escape is straight down.
    const float now = engine::Time::time();
    brain->addAIEvent(AI::BD_Bomb, &bomb);
    brain->dealAllEvent();
    EXPECT_NEAR(brain->aiDir.y, -1, 1e-5f);
    EXPECT_NEAR(brain->aiRunEndTime, now + 3, 1e-4f);
}

TEST_F(RoyaleEnemyAITest, ACloseHeadWithoutASnakeBehindItIsLeft) {
    // A bat first in the bag is kept for the player's head: on a bot the brain only turns away.
    carry<Bat>("bat");
    GameObject& other = makeSnake("other", "enemy", {0, 1});
    for (const AI::AIEventType type : {AI::LD_Enemy, AI::LD_Detect}) {
        quiet();
        // Starts sideways, so that the turn to (0, -1), away from the head at (0, 1), can only
        // come from this event.
        brain->aiDir = {1, 0};
        brain->addAIEvent(type, other.find("head"));  // a head: no snake root to cut off
        brain->dealAllEvent();
        EXPECT_NEAR(brain->aiDir.y, -1, 1e-5f) << type;
        EXPECT_EQ(bag->getItemCnt(), 1) << type;
    }
}

TEST_F(RoyaleEnemyAITest, ABombIsThrownAtThePlayerATenthOfASecondAfterTheAim) {
    GameObject& bombObj = carry<Bomb>("bomb");
    GameObject& player = makeSnake("me", "Player", {0, 1});
    quiet();
    // The event carries the snake's root and not its head, unlike the test above.
    brain->addAIEvent(AI::LD_Player, &player);
    brain->dealAllEvent();
    EXPECT_FALSE(bombObj.compareTag("usedItem")) << "not yet";
    // The pick only schedules the throw: useItem is pending, and the bomb keeps its own tag until
    // it runs.
    EXPECT_TRUE(brain->isInvoking("useItem"));
    // Nine frames, enough to pass the delay of 0.1 s. The throw then retags the bomb as "usedItem"
    // and takes it out of the bag.
    seconds(0.15f);
    EXPECT_TRUE(bombObj.compareTag("usedItem"));
    EXPECT_EQ(bag->getItemCnt(), 0);
}

TEST_F(RoyaleEnemyAITest, AFarHeadDrawsAThrowOnlyWithAnAimableItemFirst) {
    GameObject& other = makeSnake("other", "Player", {0, 4});
    // Handed directly to needUseItemToTarget, so only that method's own draw decides, without the
    // queue or a throw.
    const AI::AIEventInfo far{AI::RD_Player, 0, engine::Ref<GameObject>(other)};
    carry<Bat>("bat");
    for (int i = 0; i < 20; ++i) carry<Telescope>("telescope");
    for (int k = 0; k < 200; ++k) EXPECT_FALSE(brain->needUseItemToTarget(far)) << "a bat stays first";
    // Takes out the first item, the bat, which leaves a telescope in front. The event and the
    // remaining items are unchanged, so the difference in the answers comes from what stands
    // first.
    bag->removeItem();
    int wishes = 0;
    for (int k = 0; k < 200; ++k) wishes += brain->needUseItemToTarget(far) ? 1 : 0;
    // Four chances in a hundred per item held: twenty telescopes make it nearly certain.
    EXPECT_GT(wishes, 150);
}

}  // namespace
