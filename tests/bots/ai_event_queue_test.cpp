// The urgency queue that the bot brains share: where events go, when they leave, which one reacts.
#include "bots/ai_event_queue.hpp"

#include <gtest/gtest.h>

namespace {

// Exercises a queue kept in order of urgency, in which the lower type numbers stand nearer the
// front. Events and expiry take their times as plain numbers, so no engine clock runs and limits
// can be tested exactly. The queue reads its rules through a pointer to the fixture's table, which
// lets a test change a keep time before it adds events.
enum T : int { Rock = 1, Body = 4, Enemy = 5, Food = 10 };

struct AIEventQueueTest : ::testing::Test {
    // The first value of a row is the keep time in seconds and the last says whether the event
    // repeats, which only Body does. The rate of 100 keeps chance out of the picks.
    bots::EffectTable<int> table{{
        {Rock, {0.4f, true, false, 100, false}},
        {Body, {0.2f, true, false, 100, true}},
        {Enemy, {0.2f, true, false, 100, false}},
        {Food, {0.1f, true, false, 100, false}},
    }};
    // Declared after the table, so that the table is built before the queue and destroyed after
    // it.
    bots::AIEventQueue<int> q{&table};

    std::vector<std::pair<int, float>> order() const {
        std::vector<std::pair<int, float>> out;
        for (auto& e : q.events()) out.emplace_back(e.aiType, e.fHappenTime);
        return out;
    }
};

TEST_F(AIEventQueueTest, OnceOnlyEventsQueueBehindTheirKindAndRepeatingOnesGoInFront) {
    q.add(Food, nullptr, 1);
    q.add(Enemy, nullptr, 2);
    q.add(Enemy, nullptr, 3);
    q.add(Body, nullptr, 4);
    q.add(Body, nullptr, 5);
    q.add(Rock, nullptr, 6);
    EXPECT_EQ(order(), (std::vector<std::pair<int, float>>{
                           {Rock, 6}, {Body, 5}, {Body, 4}, {Enemy, 2}, {Enemy, 3}, {Food, 1}}));
}

TEST_F(AIEventQueueTest, AFullQueueDropsItsLeastUrgentEntry) {
    // Times 0 to 19 fill the queue to its limit of twenty. The food and the enemy of time 101
    // would each stand last, so each is dropped itself and 19 stays at the back.
    for (int k = 0; k < 20; ++k) q.add(Enemy, nullptr, static_cast<float>(k));
    q.add(Food, nullptr, 100);
    q.add(Enemy, nullptr, 101);
    EXPECT_EQ(q.events().size(), 20u);
    EXPECT_EQ(q.events().back().fHappenTime, 19) << "a new once-only event of the last kind goes itself";

    bots::AIEventQueue<int> bodies{&table};
    for (int k = 0; k < 20; ++k) bodies.add(Body, nullptr, static_cast<float>(k));
    // The new body goes in front, so the entry pushed out is the oldest one, of time 0, and 1
    // becomes the last.
    bodies.add(Body, nullptr, 50);
    EXPECT_EQ(bodies.events().front().fHappenTime, 50) << "a repeating one pushes the last out instead";
    EXPECT_EQ(bodies.events().back().fHappenTime, 1);
}

TEST_F(AIEventQueueTest, EventsLeaveAtTheirKeepTime) {
    q.add(Rock, nullptr, 0);
    q.add(Food, nullptr, 0);
    // The limit is inclusive: food with a keep time of 0.1 is still there at 0.0999 and gone at
    // exactly 0.1.
    q.expire(0.0999f);
    EXPECT_EQ(q.events().size(), 2u);
    q.expire(0.1f);
    EXPECT_EQ(q.events().size(), 1u);
    q.expire(0.4f);
    EXPECT_TRUE(q.empty());
}

TEST_F(AIEventQueueTest, AOnceOnlyEventReactsAgainWhenItComesBackToTheFront) {
    // The enemy has to outlive the rock. At 0.5 the rock added at 0.1 has used up its 0.4 s, while
    // the enemy stays until 1.0.
    table.effects[Enemy].fKeepTime = 1.0f;
    q.add(Enemy, nullptr, 0);
    EXPECT_TRUE(q.getValidEvent());
    EXPECT_FALSE(q.getValidEvent()) << "it had its pick and holds the front";

    q.add(Rock, nullptr, 0.1f);
    auto rock = q.getValidEvent();
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->aiType, Rock);
    q.expire(0.5f);
    auto again = q.getValidEvent();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->aiType, Enemy);
}

TEST_F(AIEventQueueTest, ARepeatingEventReactsOnEveryPick) {
    q.add(Body, nullptr, 0);
    q.add(Food, nullptr, 0);
    for (int k = 0; k < 3; ++k) {
        auto e = q.getValidEvent();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->aiType, Body);
    }
}

TEST_F(AIEventQueueTest, OneEventReactsPerDecisionAndAHeldFrontHoldsBackTheRest) {
    q.add(Rock, nullptr, 0);
    q.add(Food, nullptr, 0);
    q.add(Enemy, nullptr, 0);
    ASSERT_EQ(q.getValidEvent()->aiType, Rock);
    EXPECT_FALSE(q.getValidEvent()) << "the food and the enemy wait behind the rock";
    q.expire(0.2f);  // food and enemy go, the rock stays
    // Added at 0.2 and kept for 0.2 s, the body runs out at 0.4 together with the rock, so it
    // never gets to the front.
    q.add(Body, nullptr, 0.2f);
    EXPECT_FALSE(q.getValidEvent()) << "a body is less urgent than the rock";
    q.expire(0.4f);
    EXPECT_TRUE(q.empty()) << "the rock held the front until it left, and the body left before it";
}

TEST_F(AIEventQueueTest, AMissingTypeTakesTheDefaultEffect) {
    EXPECT_FLOAT_EQ(table.of(99).fKeepTime, 0.2f);
    EXPECT_EQ(table.of(99).iResponseRate, 100);
    EXPECT_FALSE(table.of(99).bDealRepeat);
}

}  // namespace
