// The classic bot's brain: what its sensors report, and how it steers and sprints on each event.
#include "../config/config_fixture.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/input_mgr.hpp"
#include "bots/common_enemy_ai.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"

namespace {

using engine::GameObject;
using AI = CommonEnemyAI;

// Runs one classic bot's brain in an otherwise empty scene and checks what it queues and how it
// then steers. Tests hand objects to the sensor methods or put events in directly with addAIEvent,
// and both ways lead to the same queue. decide() lets enough frames pass for the brain to act on
// the front event, and the result shows in aiDir and aiRunEndTime. The objects made here have no
// colliders, so nothing is sensed unless a test passes it in.
struct CommonEnemyAITest : configtest::Fixture {
    GameObject* bot = nullptr;
    AI* brain = nullptr;

    void SetUp() override {
        rt->registerScene("fight", [](engine::Scene&) {});
        rt->loadSceneNow("fight");
        bot = &makeSnake("bot", "enemy", {0, 0});
        brain = &bot->addComponent<AI>();
        // One frame lets the new brain start before a test uses it.
        frames(1);
    }
    // A root with its "head", facing up the screen.
    GameObject& makeSnake(const std::string& name, const std::string& headTag, glm::vec2 at) {
        GameObject& root = engine::createObject(name);
        root.transform().setPosition({at, 0});
        GameObject& h = engine::createObject("head", &root);
        h.setTag(headTag);
        // Switched off, so it does no work of its own each frame, but it has to exist: an attack
        // writes its sprint deadline into the InputMgr of the bot's head.
        h.addComponent<InputMgr>().setEnabled(false);
        return root;
    }
    GameObject& thing(const std::string& tag, glm::vec2 at) {
        GameObject& o = engine::createObject(tag);
        o.setTag(tag);
        o.transform().setPosition({at, 0});
        return o;
    }
    // The owner is the snake's root, although the field is called headObj. A null owner makes a
    // segment that belongs to no snake.
    GameObject& segment(GameObject* owner, bool dead, glm::vec2 at) {
        GameObject& o = thing("body", at);
        auto& b = o.addComponent<body>();
        b.headObj = engine::Ref<GameObject>(owner);
        b.isDie = dead;
        return o;
    }
    // Lists the types in queue order, the most urgent first, whatever order they were added in.
    std::vector<int> queued() const {
        std::vector<int> out;
        for (auto& e : brain->queue().events()) out.push_back(e.aiType);
        return out;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Waits for the next decision.
    void decide() {
        // Seven frames at 60 a second are about 0.117 s. Six would only reach 0.1 s, which the
        // decision clock has to pass.
        for (int k = 0; k < 7; ++k) frames(1);
    }
};

TEST_F(CommonEnemyAITest, TheRootsTriggerSortsWhatItMeets) {
    GameObject& player = makeSnake("me", "Player", {3, 0});
    GameObject& other = makeSnake("other", "enemy", {-3, 0});
    // Eleven objects give eight entries: the bot's own head, its own body and the grassland are
    // ignored. The expected list follows urgency, not the order of these calls.
    brain->commonAI(thing("rock", {1, 1}));
    brain->commonAI(thing("detect", {1, 1}));
    brain->commonAI(thing("Player", {1, 1}));
    brain->commonAI(*bot->find("head"));  // its own head
    brain->commonAI(thing("enemy", {1, 1}));
    brain->commonAI(segment(nullptr, true, {1, 1}));
    brain->commonAI(segment(bot, false, {1, 1}));  // its own body
    // This segment and the next are alike except for their owners. The owner whose head is tagged
    // "Player" gives LD_PlayerLiveBody, the other one LD_LiveBody.
    brain->commonAI(segment(&player, false, {1, 1}));
    brain->commonAI(segment(&other, false, {1, 1}));
    brain->commonAI(thing("food", {1, 1}));
    brain->commonAI(thing("grassland", {1, 1}));
    EXPECT_EQ(queued(), (std::vector<int>{AI::LD_Rock, AI::LD_Player, AI::LD_PlayerLiveBody, AI::LD_LiveBody,
                                          AI::LD_Enemy, AI::LD_Detect, AI::LD_DieBody, AI::LD_Food}));
}

TEST_F(CommonEnemyAITest, TheRemoteDetectorSeesThePlayerDeadBodiesAndRocksOnly) {
    GameObject& eye = engine::createObject("remote", bot);
    auto& detector = eye.addComponent<CommonEnemyAIRemoteDetect>();
    detector.sense(thing("Player", {2, 0}));
    detector.sense(segment(nullptr, true, {2, 0}));
    // A live body is ignored at this range, and so is the food below, which leaves three entries
    // from five objects.
    detector.sense(segment(nullptr, false, {2, 0}));
    detector.sense(thing("rock", {2, 0}));
    detector.sense(thing("food", {2, 0}));
    EXPECT_EQ(queued(), (std::vector<int>{AI::RD_Rock, AI::RD_DieBody, AI::RD_Player}));

    // This detector has no bot above it, so it has no brain to report to. The call must do
    // nothing, and the bot's queue stays at three.
    GameObject& orphan = engine::createObject("remote");
    orphan.addComponent<CommonEnemyAIRemoteDetect>().sense(thing("rock", {0, 0}));
    EXPECT_EQ(queued().size(), 3u);
}

TEST_F(CommonEnemyAITest, SteeringReactions) {
    struct Case {
        const char* what;
        int type;
        glm::vec2 botAt, thingAt, dirBefore, dirAfter;
    };
    // The last row puts the bot off the centre, to prove that directions are taken from the bot:
    // (1, 3) - (1, 1) = (0, 2), which normalises to (0, 1). In the first row the centre lies to
    // the left of a bot at (4, 0), hence (-1, 0).
    const Case cases[] = {
        {"a rock nearby: to the centre", AI::LD_Rock, {4, 0}, {5, 0}, {1, 0}, {-1, 0}},
        {"a far rock: turn back", AI::RD_Rock, {0, 0}, {5, 0}, {1, 0}, {-1, 0}},
        {"a foreign body: away from it", AI::LD_LiveBody, {0, 0}, {0, 1}, {0, 1}, {0, -1}},
        {"food: to it", AI::LD_Food, {0, 0}, {0, -2}, {1, 0}, {0, -1}},
        {"a far dead body: to it", AI::RD_DieBody, {1, 1}, {1, 3}, {1, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        bot->transform().setPosition({c.botAt, 0});
        brain->aiDir = c.dirBefore;
        // Only the live body is built as a real segment; for the other types an object with a
        // position is enough to steer by.
        GameObject& o =
            c.type == AI::LD_LiveBody ? segment(nullptr, false, c.thingAt) : thing("x", c.thingAt);
        brain->addAIEvent(static_cast<AI::AIEventType>(c.type), &o);
        decide();
        EXPECT_NEAR(brain->aiDir.x, c.dirAfter.x, 1e-5f) << c.what;
        EXPECT_NEAR(brain->aiDir.y, c.dirAfter.y, 1e-5f) << c.what;
        // Lets the event run out, so that it can't hold the front of the queue when the next row
        // adds its own.
        seconds(2);
    }
}

TEST_F(CommonEnemyAITest, AnAttackCutsOffAHeadItCanReachAndSprints) {
    // The target at (0, 1.5) heads right: the cut-off point lies 1.5 ahead of it, at (1.5, 1.5).
    GameObject& target = makeSnake("prey", "enemy", {0, 1.5f});
    target.find("head")->transform().setUp({1, 0, 0});
    // The bot stands straight below the cut-off point, 1.5 - 0.7 = 0.8 away, so the way there is
    // (0, 1).
    bot->transform().setPosition({1.5f, 0.7f, 0});
    // Read before the event is added, because the sprint is counted from the sensing and not from
    // the decision about 0.1 s later. The tolerance of 1e-4 tells the two apart.
    const float sensed = engine::Time::time();
    brain->addAIEvent(AI::LD_Enemy, &target);
    decide();
    EXPECT_NEAR(brain->aiDir.x, 0, 1e-5f);
    EXPECT_NEAR(brain->aiDir.y, 1, 1e-5f);
    EXPECT_NEAR(brain->aiRunEndTime, sensed + 2.2f, 1e-4f);
    EXPECT_NEAR(bot->find("head")->getComponent<InputMgr>()->fAIEnemyRunEndTime, sensed + 2.2f, 1e-4f);
}

TEST_F(CommonEnemyAITest, AnAttackFailsOutOfReachNearABodyOrWithoutASnake) {
    GameObject& target = makeSnake("prey", "enemy", {0, 1.5f});
    target.find("head")->transform().setUp({1, 0, 0});
    struct Case {
        const char* what;
        glm::vec2 botAt;
        bool bodyNear, headOnly, reaches;
    };
    // The cut-off point is again (1.5, 1.5). From y = 0.75 it is 0.75 away and in reach; from y =
    // 0.65 it is 0.85 away and too far.
    for (const Case& c : {Case{"in reach", {1.5f, 0.75f}, false, false, true},
                          Case{"beyond reach", {1.5f, 0.65f}, false, false, false},
                          Case{"a foreign body close", {1.5f, 0.75f}, true, false, false},
                          Case{"sensed a head, not a snake", {1.5f, 0.75f}, false, true, false}}) {
        // Built by hand and passed straight to runAttack, so neither the queue nor a decision
        // comes between the case and its result.
        AI::AIEventInfo e{AI::LD_Enemy, 0,
                          engine::Ref<GameObject>(c.headOnly ? target.find("head") : &target)};
        bot->transform().setPosition({c.botAt, 0});
        brain->aiRunEndTime = 0;
        brain->aiDir = {1, 0};
        // The segment lies far off at (9, 9) and still stops the attack: what counts is the
        // LD_LiveBody event in the queue, not a distance measured now.
        if (c.bodyNear) brain->addAIEvent(AI::LD_LiveBody, &segment(nullptr, false, {9, 9}));
        EXPECT_EQ(brain->runAttack(e), c.reaches) << c.what;
        EXPECT_EQ(brain->aiRunEndTime > 0, c.reaches) << c.what;
        // A refused attack leaves the direction as it was. Turning away is a separate step, taken
        // when the event goes through a whole decision.
        if (!c.reaches) {
            EXPECT_EQ(brain->aiDir, glm::vec2(1, 0)) << c.what;
        }
        // Gives the queued body event time to leave, or it would also spoil the next case.
        seconds(1);
    }
}

TEST_F(CommonEnemyAITest, AFailedAttackMakesTheBotLeave) {
    // The target heads left, so the cut-off point is (-1.5, 3), about 3.35 away and out of reach.
    // The bot then turns directly away from the snake, to (0, -1), and doesn't sprint.
    GameObject& target = makeSnake("prey", "enemy", {0, 3});
    target.find("head")->transform().setUp({-1, 0, 0});
    bot->transform().setPosition({0, 0, 0});
    brain->addAIEvent(AI::LD_Enemy, &target);
    decide();
    EXPECT_NEAR(brain->aiDir.x, 0, 1e-5f);
    EXPECT_NEAR(brain->aiDir.y, -1, 1e-5f);
    EXPECT_EQ(brain->aiRunEndTime, 0);
}

TEST_F(CommonEnemyAITest, TheBoostDeadlineNeverMovesBack) {
    // A deadline far beyond the test's clock, so any sprint that the dead body brings would end
    // earlier and must not replace it.
    brain->aiRunEndTime = 1000;
    GameObject& piece = segment(nullptr, true, {0, 1});
    // Repeats the event for up to twenty decisions and stops once the bot faces the piece at (0,
    // 1).
    for (int k = 0; k < 20 && brain->aiDir != glm::vec2(0, 1); ++k) {
        brain->addAIEvent(AI::LD_DieBody, &piece);
        decide();
    }
    EXPECT_EQ(brain->aiRunEndTime, 1000);
}

TEST_F(CommonEnemyAITest, AGoneObjectChangesNothingAndADecisionComesEveryTenthOfASecond) {
    GameObject& food = thing("food", {0, 5});
    brain->aiDir = {1, 0};
    brain->addAIEvent(AI::RD_DieBody, &food);
    // The event outlives its object. Its reference is empty by the time of the decision, so there
    // is nothing to steer to and aiDir stays (1, 0).
    engine::destroy(food);
    frames(1);
    decide();
    EXPECT_EQ(brain->aiDir, glm::vec2(1, 0));
    EXPECT_EQ(queued(), std::vector<int>{AI::RD_DieBody}) << "it still waits out its keep time";

    int decisions = 0;
    // Calls the brain directly, without frames, so that each call adds exactly 1/60 s to its
    // clock. Eight decisions take 7 * 8 = 56 calls, and too few are left for a ninth.
    for (int k = 0; k < 60; ++k) decisions += brain->decide(1.0f / 60.0f) ? 1 : 0;
    EXPECT_EQ(decisions, 8) << "a decision once the clock passes 0.1 s, so every seventh frame";
}

}  // namespace
