#include "config/user_game_data.hpp"

#include "config/net_link.hpp"
#include "config_fixture.hpp"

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
    for (const Case& c :
         {Case{R"(["red","zhongGuoXin"])", {"red", "zhongGuoXin"}}, Case{"[]", {}},
          Case{R"(["red"])", {"red"}}, Case{"{}", {}}, Case{"", {}}, Case{R"([5, "a"])", {"5", "a"}},
          Case{R"({"red":1})", before}, Case{"[\"red\"", before}}) {
        userGameData::hadSkin = before;
        userGameData::hadSkinListJson = std::string(c.json);
        userGameData::convertHadSkinListJson();
        EXPECT_EQ(userGameData::hadSkin.get(), c.owned) << c.json;
    }
    EXPECT_EQ(logged("convertHadSkinListJson hadSkinListJson: [\"red\",\"zhongGuoXin\"]"), 1);
}

TEST_F(UserGameDataTest, AWatchedGoldVideoAsksTheServerForTenGold) {
    std::vector<std::string> got;
    NetLink::fireInHook = NetLink::FireIn([&](const std::string& e, std::vector<std::string> args) {
        got = args;
        got.insert(got.begin(), e);
    });
    userGameData::addGoldMoneybyVideo();
    EXPECT_EQ(got, (std::vector<std::string>{"publicAvatarRPC", "addGoldMoney", "10", "cell"}));
    NetLink::fireInHook = NetLink::FireIn();
    userGameData::addGoldMoneybyVideo();
    EXPECT_EQ(logged("Event::fireIn: event(publicAvatarRPC) not found!"), 1);
}

}  // namespace
