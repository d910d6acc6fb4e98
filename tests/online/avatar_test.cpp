// The player's avatar listens to the game's requests and nobody else's does; public calls go to
// the part they name; the skill box keeps one skill per id with its reach.
#include "../netclient/log_capture.hpp"
#include "out_journal.hpp"

#include "online/avatar.hpp"
#include "online/vocabulary.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::OutJournal;

// Runs avatars without a connection: tests call the server's handlers directly, fire the game's
// requests, and check the events, log lines and state that result. A fired request waits in a
// queue, so the pending count shows whether an avatar was listening, and processing the queue runs
// its handler. Listeners and the skill box are shared by all avatars, so the fixture empties both
// before each test and clears the events again afterwards.
class AvatarScript : public ::testing::Test {
protected:
    void SetUp() override {
        Net::Event::clear();
        Net::Avatar::skillbox().clear();
    }
    void TearDown() override {
        // Clearing listeners is paired with clearing the queue, so a request still waiting when a
        // test ends is not left to the next one.
        Net::Event::clearFiredEvents();
        Net::Event::clear();
    }
    std::shared_ptr<Net::Avatar> make(bool player) {
        auto a = std::make_shared<Net::Avatar>(player ? 2001 : 2002);
        a->className = "Avatar";
        // The player flag is set before __init__. An avatar from make() already takes requests,
        // without entering the world, and only if it is the player's.
        a->setPlayer(player);
        a->__init__();
        return a;
    }
    testing_support::LogCapture log;
};

TEST_F(AvatarScript, OnlyThePlayersAvatarTakesRequestsAndAnnouncesItself) {
    OutJournal journal{vocab::out::onAvatarEnterWorld};
    auto other = make(false);
    other->onEnterWorld();
    Net::Event::fireIn(vocab::in::sendChatMsg, {"hi"});
    // With no listener the request is not queued at all, so the count stays 0; with the player's
    // avatar below it becomes 1.
    EXPECT_EQ(Net::Event::pendingIn(), 0u);
    EXPECT_TRUE(journal.take().empty());

    auto me = make(true);
    me->onEnterWorld();
    Net::Event::fireIn(vocab::in::sendChatMsg, {"hi"});
    EXPECT_EQ(Net::Event::pendingIn(), 1u);
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].args[1], Net::Value(std::int32_t{2001}));
    // The event carries the entity itself, not just its id.
    EXPECT_EQ(heard[0].args[2].entity(), me);

    me->onDestroy();
    // The request queued before onDestroy is still waiting; without this the count below would
    // include it and hide whether the avatar stopped listening.
    Net::Event::clearFiredEvents();
    Net::Event::fireIn(vocab::in::sendChatMsg, {"hi"});
    EXPECT_EQ(Net::Event::pendingIn(), 0u);
}

TEST_F(AvatarScript, UpdatePlayerMovesTheEntityAndSendsNothing) {
    auto me = make(true);
    // Three different nonzero angles show which of them a request changes: only z is replaced, by
    // the fourth argument, while 10 and 20 stay.
    me->setDirection({10, 20, 30});
    Net::Event::fireIn(vocab::in::updatePlayer, {1.5f, -2.0f, 0.0f, 0.0f});
    // Firing only queues the request; the avatar moves during this call.
    Net::Event::processInEvents();
    EXPECT_EQ(me->position(), glm::vec3(1.5f, -2.0f, 0));
    EXPECT_EQ(me->direction(), glm::vec3(10, 20, 0));
    EXPECT_EQ(log.count(engine::LogKind::Error, "Call"), 0);
}

// A call of an unknown kind is logged and an incomplete one is dropped; the calls that go out are
// seen on the server in the roads of a new player.
TEST_F(AvatarScript, PublicCallsOfAnUnknownKindOrWithoutTextsSendNothing) {
    auto me = make(true);
    struct Case {
        const char* name;
        const char* data;
        const char* type;
        const char* logged;  // nullptr: nothing at all
    };
    // Only "bell", a kind that is not known, is logged. The last three rows leave the name, the
    // data and the kind empty in turn, and each is dropped without a line.
    const Case cases[] = {
        // Without a connection the calls themselves are dropped quietly.
        {"addGoldMoney", "10", "cell", nullptr},
        {"addGoldMoney", "10", "bell", "error publicAvatarRPC callName: addGoldMoney"},
        {"", "10", "cell", nullptr},
        {"addGoldMoney", "", "cell", nullptr},
        {"addGoldMoney", "10", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.data + "/" + c.type);
        // The quiet rows need a log with no lines at all, so whatever make() or an earlier row
        // wrote must go first.
        log.clear();
        me->publicAvatarRPC(c.name, c.data, c.type);
        if (c.logged) {
            EXPECT_EQ(log.count(engine::LogKind::Error, c.logged), 1);
        } else {
            EXPECT_EQ(log.size(), 0u);
        }
    }
}

TEST_F(AvatarScript, ServerCallsOnlyThePlayerHearsArePassedOnWithTheirName) {
    OutJournal journal{vocab::out::onPublicAvatarRPC, vocab::out::onAddAChatMsg,
                       vocab::out::onMainReceiveChatMsg, vocab::out::onReqRankList};
    auto other = make(false);
    // Neither this call, on an avatar that is not the player's, nor the one with an empty name
    // below fires an event.
    other->onPublicAvatarRPC("setInterstitialInterval", "30");
    auto me = make(true);
    me->onPublicAvatarRPC("", "30");
    me->onPublicAvatarRPC("setInterstitialInterval", "30");
    // One chat message fires two events. With one for the named call and one for the rank list,
    // that makes the four expected.
    me->onSendChatMsg("Moss: hello");
    // The list arrives wrapped under "values"; the event passes on the inner list.
    me->onReqRankList("classicLength",
                      {{"values", Net::Value::List{Net::Value::Table{{"name", "Fern"}, {"value", "412"}}}}});
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].args, (std::vector<Net::Value>{me, "setInterstitialInterval", "30"}));
    EXPECT_EQ(heard[1].name, vocab::out::onAddAChatMsg);
    EXPECT_EQ(heard[2].name, vocab::out::onMainReceiveChatMsg);
    EXPECT_EQ(heard[2].args[1], Net::Value("Moss: hello"));
    EXPECT_EQ(heard[3].args[2],
              Net::Value(Net::Value::List{Net::Value::Table{{"name", "Fern"}, {"value", "412"}}}));
}

TEST_F(AvatarScript, SkillsKeepOnePerIdWithTheirReach) {
    auto me = make(true);
    me->onAddSkill(2000101);
    me->onAddSkill(2000102);
    // The repeated id is logged and ignored, so three calls leave two skills.
    me->onAddSkill(2000101);
    Net::SkillBox& box = Net::Avatar::skillbox();
    ASSERT_EQ(box.skills.size(), 2u);
    // Reach depends on the id: 20 for the first skill and 3 for the second.
    EXPECT_EQ(box.get(2000101)->canUseDistMax, 20.0f);
    EXPECT_EQ(box.get(2000102)->canUseDistMax, 3.0f);
    EXPECT_EQ(box.get(2000102)->name, "2000102 ");
    EXPECT_EQ(log.count(engine::LogKind::Log, "SkillBox::add: 2000101 is exist!"), 1);
    me->onRemoveSkill(2000101);
    // A removed skill is looked up as null, and trying to use it returns false.
    EXPECT_FALSE(box.get(2000101));
    EXPECT_FALSE(me->useTargetSkill(2000101, 7));
}

TEST_F(AvatarScript, ASkillReachesOnlyAsFarAsItsRange) {
    auto me = make(true);
    // The avatar stands 4 from the target at the origin: beyond a reach of 3 and within one of 20.
    me->setPosition({4, 0, 0});
    Net::Skill shortReach;
    shortReach.canUseDistMax = 3.0f;
    Net::Skill longReach;
    longReach.canUseDistMax = 20.0f;
    const Net::SCPositionObject target(glm::vec3(0));
    EXPECT_FALSE(shortReach.validCast(*me, target));
    EXPECT_TRUE(longReach.validCast(*me, target));
}

}  // namespace
