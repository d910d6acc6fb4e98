/*
 * Follows the player's profile through its life: made new at a first start, loaded at a later one,
 * filled in where the stored file has gaps. The profile itself is static state of GameSaveData,
 * while a component in the scene, the holder, triggers loading and listens for bot names. Tests
 * prepare the stored profile or the static fields first and then call startHolder(), because what
 * is there at that moment decides what is kept. Requests for names travel through Net::Event and
 * are counted by the fixture.
 */
#include "config/game_save_data.hpp"

#include "config/game_config.hpp"
#include "config_fixture.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"

#include <algorithm>

namespace {

// Adds to the shared fixture a listener that stands in for the receiver of name requests.
struct GameSaveDataTest : configtest::Fixture {
    // What the avatar script would have been asked, one entry per request.
    std::vector<std::size_t> fired;
    GameSaveDataTest() {
        Net::Event::registerIn("reqEnemyName", this, "reqEnemyName", [this](const Net::EventArgs& args) {
            fired.push_back(args ? args->size() : 0);
        });
    }
    // The registered callback captures this, so it has to go before the fixture does.
    ~GameSaveDataTest() override { Net::Event::clear(); }
    // Pumps the incoming events before counting, as a request that was fired may still be queued.
    // The count grows until a test clears fired.
    std::size_t requests() {
        Net::Event::processInEvents();
        return fired.size();
    }
    void startHolder() {
        rt->registerScene("main",
                          [](engine::Scene& s) { s.create("GameSaveData").addComponent<GameSaveData>(); });
        rt->loadSceneNow("main");
        frames(1);
    }
};

TEST_F(GameSaveDataTest, AFirstStartMakesANewProfileAndSavesAllOfIt) {
    // The language is set only around the start, since the default name is drawn then and must
    // come from that language's table.
    engine::Device::setLanguage("ar");
    startHolder();
    engine::Device::setLanguage("");
    const auto& names = GameConfig::defaultArabicUserName();
    EXPECT_NE(std::find(names.begin(), names.end(), GameSaveData::cPlayerName.get()), names.end());
    EXPECT_EQ(GameSaveData::cUniqId.get(), storage->deviceId());
    // Forces pending values out, so that the checks below look at what was really stored.
    storage->writeAll();
    const engine::Store& p = storage->profile();
    EXPECT_EQ(p.keys().size(), 14u);
    // Fourteen separators make fifteen empty slots, one history for each of the modes 0 to 14.
    EXPECT_EQ(p.getString("cNewbeeData"), "##############");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(p.getInt("iNewbeeRewardCnt", -1), 0);
    EXPECT_EQ(p.getString("cPlayerName"), GameSaveData::cPlayerName.get());
    // The holder lasts across scene loads, listens for the server's bot names and asks for them.
    EXPECT_TRUE(Net::Event::hasRegisterOut("onReqEnemyName"));
    ASSERT_EQ(requests(), 1u);
    EXPECT_EQ(fired[0], 0u);
    // The same scene builds a second holder when it loads again; an instance must still be
    // registered afterwards.
    rt->loadScene("main");
    frames(1);
    EXPECT_TRUE(GameSaveData::instance.get());
}

TEST_F(GameSaveDataTest, ALaterStartKeepsTheProfileAndDoesNotSaveAtCreation) {
    startHolder();
    GameSaveData::cPlayerName = std::string("Momo");
    GameSaveData::goldMoney = 120;
    GameSaveData::Save();
    frames(1);
    // Copied before the restart, so the comparison does not depend on the static field it is meant
    // to check.
    const std::string id = GameSaveData::cUniqId;
    restart();
    startHolder();
    EXPECT_EQ(GameSaveData::cPlayerName.get(), "Momo");
    EXPECT_EQ(GameSaveData::cUniqId.get(), id);
    EXPECT_EQ(GameSaveData::goldMoney.get(), 120);
    // Loading a complete profile must not mark it as changed, or each start would write the file
    // again.
    EXPECT_FALSE(storage->profile().dirty());
    EXPECT_EQ(logged("load iClickComment 0"), 1);

    // Once a holder is registered, loading again changes nothing, even if the file has changed.
    storage->profile().setString("cPlayerName", "Else");
    GameSaveData::Load();
    EXPECT_EQ(GameSaveData::cPlayerName.get(), "Momo");
}

TEST_F(GameSaveDataTest, AKeyMissingFromTheFileKeepsItsNewProfileValue) {
    storage->profile().setString("cPlayerName", "Jasper");
    storage->profile().setString("cUniqId", "abc");
    // A text under a numeric key: the value cannot be used and the field ends up at 0, while the
    // good keys beside it are still taken.
    storage->profile().setString("goldMoney", "not a number");
    startHolder();
    EXPECT_EQ(GameSaveData::cPlayerName.get(), "Jasper");
    EXPECT_EQ(GameSaveData::goldMoney.get(), 0);
    EXPECT_EQ(GameSaveData::cNewbeeData.get(), "##############");
}

TEST_F(GameSaveDataTest, WithoutADeviceIdentifierAnIdIsMadeUp) {
    // Without storage there is no device id to ask for, which forces the made-up one.
    storage.reset();
    GameSaveData::cPlayerName = std::string("Leo");
    startHolder();
    // "R", yyMMddHHmmss and five random digits.
    const std::string id = GameSaveData::cUniqId;
    // Fatal on purpose: the checks below index into the id up to position 13.
    ASSERT_EQ(id.size(), 18u) << id;
    EXPECT_EQ(id[0], 'R');
    EXPECT_TRUE(std::all_of(id.begin() + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; })) << id;
    // Position 0 is the R and 1 to 12 are the time, so 13 is the first random digit. It may not be
    // 0, which keeps the random part a true five-digit number.
    EXPECT_NE(id[13], '0') << id;
    EXPECT_EQ(logged("找不到客户端的唯一ID,只能随机一个了"), 1);
}

TEST_F(GameSaveDataTest, BotNamesFromTheServerAreKeptOnceAndOnlyForThePlayer) {
    startHolder();
    // Takes the request made at the start out of the queue, so it cannot be counted among those
    // further down.
    requests();
    auto* holder = GameSaveData::instance->get();
    Net::Entity other(8), self(7);
    self.setPlayer(true);
    // Neither another entity nor a null one may add names; only an entity marked as the player
    // may.
    holder->onReqEnemyName(&other, {"x"});
    holder->onReqEnemyName(nullptr, {"x"});
    EXPECT_TRUE(GameSaveData::arrEnemyNameData->empty());
    holder->onReqEnemyName(&self, {"a", "b", "a", "c"});
    // "a" was repeated within one answer and "c" comes again in the next. Both are dropped and the
    // order of first arrival stays.
    holder->onReqEnemyName(&self, {"c", "d"});
    EXPECT_EQ(GameSaveData::arrEnemyNameData.get(), (std::vector<std::string>{"a", "b", "c", "d"}));

    struct Case {
        std::vector<std::string> cached;
        bool asks;
    };
    // The border lies at two names: with none or one cached another request goes out, with two
    // none does.
    for (const Case& c : {Case{{}, true}, Case{{"a"}, true}, Case{{"a", "b"}, false}}) {
        GameSaveData::arrEnemyNameData = c.cached;
        fired.clear();
        GameSaveData::checkReqEnemeyName();
        EXPECT_EQ(requests(), c.asks ? 1u : 0u) << c.cached.size();
    }
}

TEST_F(GameSaveDataTest, RankListsReplaceTheirType) {
    GameSaveData::add_rank_data("classic", {{{"name", "a"}, {"value", "1"}}});
    // The second list takes the place of the first; appending would leave three entries.
    GameSaveData::add_rank_data("classic",
                                {{{"name", "b"}, {"value", "2"}}, {{"name", "c"}, {"value", "3"}}});
    ASSERT_EQ(GameSaveData::dicRankData->at("classic").size(), 2u);
    EXPECT_EQ(GameSaveData::dicRankData->at("classic")[0].at("name"), "b");
}

}  // namespace
