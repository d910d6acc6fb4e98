/*
 * Checks the player's data shared through userGameData: the set of owned skins, rebuilt from the
 * server's JSON text, and the request for gold after a video, which leaves as an event for the
 * network side.
 */
#include "config/user_game_data.hpp"

#include "config_fixture.hpp"
#include "netclient/event.hpp"

namespace {

struct UserGameDataTest : configtest::Fixture {};

TEST_F(UserGameDataTest, OwnedSkinsFollowTheServersList) {
    EXPECT_TRUE(userGameData::checkHadSkin("green"));
    EXPECT_FALSE(userGameData::checkHadSkin("zhongGuoXin"));
    EXPECT_TRUE(userGameData::checkUseSkin("red"));

    struct Case {
        const char* json;
        std::set<std::string> owned;
    };
    const std::set<std::string> before{"red", "green", "blue"};
    // Empty text and an empty object both count as owning nothing, and a number becomes its text,
    // so 5 is "5". An object with content or a broken list leaves the set as it was.
    for (const Case& c :
         {Case{R"(["red","zhongGuoXin"])", {"red", "zhongGuoXin"}}, Case{"[]", {}},
          Case{R"(["red"])", {"red"}}, Case{"{}", {}}, Case{"", {}}, Case{R"([5, "a"])", {"5", "a"}},
          Case{R"({"red":1})", before}, Case{"[\"red\"", before}}) {
        // Put back for each case, so that a set left alone can be told from one that was emptied
        // or replaced.
        userGameData::hadSkin = before;
        userGameData::hadSkinListJson = std::string(c.json);
        userGameData::convertHadSkinListJson();
        EXPECT_EQ(userGameData::hadSkin.get(), c.owned) << c.json;
    }
    EXPECT_EQ(logged("convertHadSkinListJson hadSkinListJson: [\"red\",\"zhongGuoXin\"]"), 1);
}

TEST_F(UserGameDataTest, AWatchedGoldVideoAsksTheServerForTenGold) {
    std::vector<std::string> got;
    Net::Event::registerIn("publicAvatarRPC", this, "publicAvatarRPC",
                           [&](const std::string& call, const std::string& data, const std::string& type) {
                               got = {call, data, type};
                           });
    userGameData::addGoldMoneybyVideo();
    // Hands the waiting event to the handler above, so the check has to come after it.
    Net::Event::processInEvents();
    EXPECT_EQ(got, (std::vector<std::string>{"addGoldMoney", "10", "cell"}));
    // Logged out: nobody listens, and the request is logged and lost.
    Net::Event::clear();
    userGameData::addGoldMoneybyVideo();
    EXPECT_EQ(logged("Event::fireIn: event(publicAvatarRPC) not found!"), 1);
}

}  // namespace
