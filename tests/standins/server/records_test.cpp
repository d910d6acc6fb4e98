// Best records, rank positions and the rank lists.
#include "server_fixture.hpp"

#include "standins/server/catalogue.hpp"

using namespace testing_support;
using namespace testing_support::local_server;

namespace {

// Checks through the game's client and two raw peers that a record only goes up, that rank
// positions follow it, and that rank lists come back sorted. The tests send several calls in a row
// and then wait for the effect of the last one. That effect shows that the calls before it have
// been dealt with, so a check that nothing changed means something.
class RecordsTest : public ServerFixture {};

TEST_F(RecordsTest, ARecordOnlyRisesAndMovesThePlayersRankPosition) {
    // Two others hold records first.
    RawPeer a, b;
    ASSERT_TRUE(a.login(srv->port(), "u-a", "pw", "Alba"));
    ASSERT_TRUE(b.login(srv->port(), "u-b", "pw", "Bea"));
    a.cellCall(a.avatarEid, "sendUserRecord", server::Writer{}.str("classicLength").i32(300));
    b.cellCall(b.avatarEid, "sendUserRecord", server::Writer{}.str("classicLength").i32(100));
    ASSERT_TRUE(b.await(server::msg::Client_onUpdatePropertys));

    logIn();
    player()->cellCall("sendUserRecord", {std::string("classicLength"), std::int32_t{200}});
    ASSERT_TRUE(pumpUntil([&] { return prop("maxClassicLength").toString() == "200"; }));
    // 200 lies between Alba's 300 and Bea's 100, hence position 2.
    EXPECT_EQ(prop("classicLengthRank").toString(), "2");
    // A lower value, an unranked key and a negative value change nothing.
    player()->baseCall("sendUserRecordToBase",
                       {std::string("classicLength"), std::int32_t{150}, std::string("Ann")});
    player()->cellCall("sendUserRecord", {std::string("enterFight"), std::int32_t{1002}});
    player()->cellCall("sendUserRecord", {std::string("classicKill"), std::int32_t{-4}});
    // 301 passes Alba's 300 and moves the player to position 1. It also closes the batch: once it
    // shows, the three calls above have had their chance to change something.
    player()->cellCall("sendUserRecord", {std::string("classicLength"), std::int32_t{301}});
    ASSERT_TRUE(pumpUntil([&] { return prop("maxClassicLength").toString() == "301"; }));
    EXPECT_EQ(prop("classicLengthRank").toString(), "1");
    EXPECT_EQ(prop("maxClassicKill").toString(), "0");
    // Position 0 stands for no record: the refused -4 left the kill record at 0 and unranked.
    EXPECT_EQ(prop("classicKillRank").toString(), "0");

    player()->baseCall("reqRankList", {std::string("classicLength")});
    ASSERT_TRUE(awaitCall("Avatar.onReqRankList"));
    const ScriptCall* list = lastCall("Avatar.onReqRankList");
    EXPECT_EQ(list->args[0].toString(), "classicLength");
    std::vector<std::string> rows;
    for (const Net::Value& r : list->args[1].as<Net::Value::Table>().at("values").as<Net::Value::List>()) {
        const auto& t = r.as<Net::Value::Table>();
        rows.push_back(t.at("name").toString() + "=" + t.at("value").toString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Ann=301", "Alba=300", "Bea=100"}));
}

TEST_F(RecordsTest, EveryRankListTypeAnswersAndAnUnknownOneDoesNot) {
    logIn();
    for (const server::RecordKey& k : server::recordKeys())
        player()->baseCall("reqRankList", {std::string(k.key)});
    player()->baseCall("reqRankList", {std::string("noSuchList")});
    // The answer to this call marks the end of the batch. Without it, a missing answer to the
    // unknown list could not be told from a late one.
    player()->baseCall("reqEnemyName", {});
    ASSERT_TRUE(awaitCall("Avatar.onReqEnemyName"));
    // One answer for each record key, and none for "noSuchList".
    EXPECT_EQ(std::count_if(calls().begin(), calls().end(),
                            [](const ScriptCall& c) { return c.name == "Avatar.onReqRankList"; }),
              10);
    EXPECT_FALSE(lastCall("Avatar.onReqEnemyName")->args[0].as<Net::Value::List>().empty());
}

}  // namespace
