// The bridge copies the player's coins and skins from the server into the game's copy, and hands
// a purchase's answer only to a shop that is open.
#include "online/cs2lua_interface.hpp"
#include "config/game_save_data.hpp"
#include "config/user_game_data.hpp"
#include "engine/core/class_state.hpp"

#include <gtest/gtest.h>

namespace {

// These tests feed property changes and purchase answers into the bridge's static entry points and
// read the results from the static fields of userGameData and GameSaveData, or from callbacks a
// shop attached. Because all of that is class-wide, the constructor and destructor both reset it,
// so coins or an attached shop never carry over between tests. change() passes a null entity and
// an empty old value, so only the name and new value matter here.
struct Bridge : ::testing::Test {
    Bridge() { engine::ClassStateRegistry::resetAll(); }
    ~Bridge() override { engine::ClassStateRegistry::resetAll(); }
    static void change(const std::string& name, Net::Value now) {
        cs2LuaInterface::setCommonProp(nullptr, name, now, Net::Value());
    }
};

TEST_F(Bridge, CoinsAndSkinsReachTheClientCopy) {
    change("goldMoney", std::int32_t{250});
    EXPECT_EQ(userGameData::goldMoney.get(), 250);
    EXPECT_EQ(GameSaveData::goldMoney.get(), 250);

    change("useSkin", "blue");
    EXPECT_EQ(userGameData::useSkin.get(), "blue");
    // An empty skin name falls back to "red", so the "blue" set just before does not linger.
    change("useSkin", "");
    EXPECT_EQ(userGameData::useSkin.get(), "red");

    int refreshed = 0;
    // Attached only after the useSkin changes, so the final count of 2 comes from the two
    // hadSkinListJson changes alone.
    cs2LuaInterface::attachShop({this, [&] { ++refreshed; }, {}});
    change("hadSkinListJson", R"(["red","blue"])");
    EXPECT_TRUE(userGameData::checkHadSkin("blue"));
    change("hadSkinListJson", "");
    EXPECT_EQ(userGameData::hadSkinListJson.get(), R"(["red"])");
    EXPECT_TRUE(userGameData::checkHadSkin("red"));
    EXPECT_FALSE(userGameData::checkHadSkin("blue"));
    EXPECT_EQ(refreshed, 2);
    cs2LuaInterface::detachShop(this);

    // Anything else is not the bridge's business.
    change("speed", 2.5f);
}

TEST_F(Bridge, CoinsThatAreNotAWholeNumberChangeNothing) {
    change("goldMoney", std::int32_t{40});
    // The throw must come before either copy is written: both still hold 40 afterwards.
    EXPECT_THROW(change("goldMoney", "forty"), std::exception);
    EXPECT_THROW(change("goldMoney", ""), std::exception);
    EXPECT_EQ(userGameData::goldMoney.get(), 40);
    EXPECT_EQ(GameSaveData::goldMoney.get(), 40);
}

TEST_F(Bridge, APurchaseAnswerReachesOnlyAnOpenShop) {
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result": 1, "msg": "ok"})");
    std::vector<std::pair<int, std::string>> answers;
    int owner = 0;
    cs2LuaInterface::attachShop(
        {&owner, {}, [&](int r, const std::string& m) { answers.emplace_back(r, m); }});
    cs2LuaInterface::onPublicAvatarRPC("somethingElse", R"({"result": 1, "msg": "ok"})");
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result": 0, "msg": "Not enough coins!"})");
    // Malformed JSON throws out to the caller, yet the shop stays attached, as result 2 below
    // shows.
    EXPECT_THROW(cs2LuaInterface::onPublicAvatarRPC("onBuySkin", "not json"), std::exception);
    // Only the shop that attached may detach.
    cs2LuaInterface::detachShop(this);
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result": 2, "msg": "ok"})");
    cs2LuaInterface::detachShop(&owner);
    // The owner has detached by now, so result 3 is dropped; result 2 arrived because detaching
    // with another key did nothing.
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result": 3, "msg": "late"})");
    EXPECT_EQ(answers, (std::vector<std::pair<int, std::string>>{{0, "Not enough coins!"}, {2, "ok"}}));
}

}  // namespace
