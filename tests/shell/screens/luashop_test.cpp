// The skin shop: its order, what a tap on an owned or a new skin does, the purchase with exactly
// enough coins, and the server's answers through the bridge of server-held skins.
#include "screens_fixture.hpp"

#include "config/user_game_data.hpp"
#include "engine/scene/runtime.hpp"
#include "online/cs2lua_interface.hpp"
#include "shell/screens/global_data.hpp"
#include "shell/screens/luashop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::FiredIn;

// Walks from the menu into the shop by taps, then compares three things: the item objects in
// globalData::shopAllButton, the coins and worn skin in userGameData, and the "publicAvatarRPC"
// events sent towards the server. Answers come back through cs2LuaInterface, called by hand.
// openShop() has to come first, because item() follows the table's entry without checking that it
// exists.
struct SkinShop : testing_support::ScreensGame {
    void openShop() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // still runs on after a shop that did not open.
        ASSERT_TRUE(ok("tap jumpShop"));
        ok("wait 0.6");
        ASSERT_EQ(state()["scene"], "shop");
        // Drops what was fired on the way in, so that serverCalls() counts only what the test
        // itself causes.
        takeFired();
    }
    engine::GameObject& item(const std::string& key) { return *globalData::shopAllButton->find(key)->get(); }
    bool marked(const std::string& key, const char* mark) {
        engine::GameObject* o = item(key).find(mark);
        // A missing mark and a hidden one both give false.
        return o && o->activeSelf();
    }
    std::vector<FiredIn> serverCalls() { return firedNamed(takeFired(), "publicAvatarRPC"); }
    void buy(const std::string& key) {
        ASSERT_TRUE(ok("tap " + key));
        ok("wait 0.1");
        // The confirm button has to be there even when the coins fall short, since the 49-coin
        // case passes through here too.
        ASSERT_TRUE(ok("tap startConfirmButton"));
        ok("wait 0.1");
    }
};

TEST_F(SkinShop, ListsTheSkinsCheapestFirstWithTheOwnedOnesMarked) {
    openShop();
    std::vector<std::string> keys;
    // The rows are walked in the table's own order, which is the order under test; sorting by key
    // would put baXiGouGou first.
    for (const auto& [key, item] : globalData::shopAllButton->rows()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"red", "green", "blue", "mengMianCiKe", "zhongGuoXin", "caoMao",
                                              "huangShuLang", "baXiGouGou", "xiBanYaLaoHu", "jueDiJingLong",
                                              "meiYingLong", "kongTianShi", "changE"}));
    EXPECT_TRUE(marked("green", "HadLabel"));
    EXPECT_FALSE(marked("green", "PriceObject"));
    EXPECT_TRUE(marked("caoMao", "PriceObject"));
    EXPECT_TRUE(marked("red", "UsedSpirit"));
    EXPECT_FALSE(marked("green", "UsedSpirit"));
    EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
}

TEST_F(SkinShop, ExactlyThePriceIsEnoughToBuy) {
    struct Case {
        int coins;
        bool buys;
    };
    openShop();
    // caoMao costs 50, so 49 is refused while 50 and 51 go through. One open shop serves all three
    // passes, because a purchase without a server answer leaves the skin unowned.
    for (const Case c : {Case{49, false}, Case{50, true}, Case{51, true}}) {
        SCOPED_TRACE(c.coins);
        userGameData::goldMoney = c.coins;
        buy("caoMao");
        const auto calls = serverCalls();
        if (c.buys) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].args, (std::vector<std::string>{"buySkin", "caoMao", "cell"}));
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(shows("Not enough coins!"));
        }
        // No coins are taken here: the server does that.
        EXPECT_EQ(userGameData::goldMoney, c.coins);
    }
}

TEST_F(SkinShop, CancellingAPurchaseAsksNothing) {
    openShop();
    // Far more than enough, so only the cancel can explain why no call is sent.
    userGameData::goldMoney = 1000;
    ASSERT_TRUE(ok("tap jueDiJingLong"));
    ok("wait 0.1");
    ASSERT_TRUE(ok("tap startCancelButton"));
    ok("wait 0.1");
    EXPECT_TRUE(serverCalls().empty());
    EXPECT_FALSE(has(state()["buttons"], "startConfirmButton"));
}

TEST_F(SkinShop, TappingAnOwnedSkinWearsItAtOnce) {
    openShop();
    ASSERT_TRUE(ok("tap green"));
    ok("wait 0.1");
    EXPECT_FALSE(has(state()["buttons"], "startConfirmButton")) << "no window for a skin the player has";
    // Worn without any answer from the server; the call checked below only reports the choice.
    EXPECT_EQ(userGameData::useSkin.get(), "green");
    EXPECT_TRUE(marked("green", "UsedSpirit"));
    EXPECT_FALSE(marked("red", "UsedSpirit"));
    const auto calls = serverCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"setUseSkin", "green", "cell"}));
}

TEST_F(SkinShop, TheServersAnswerWearsTheLastSkinBoughtOrSaysWhyNot) {
    openShop();
    userGameData::goldMoney = 1000;
    buy("caoMao");
    buy("huangShuLang");
    // Throws away the two buySkin calls, so the later checks see only what the answers set off.
    serverCalls();

    // A result of 0 shows the server's message and wears nothing. It does not forget the last skin
    // bought either, since the next answer still finds it.
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result":0,"msg":"Sold out"})");
    ok("wait 0.1");
    EXPECT_TRUE(shows("Sold out"));
    EXPECT_EQ(userGameData::useSkin.get(), "red");
    EXPECT_TRUE(serverCalls().empty());

    // The server's new list of owned skins redraws the shop.
    cs2LuaInterface::setCommonProp(player.get(), "hadSkinListJson", R"(["red","caoMao","huangShuLang"])", "");
    // The answer names no skin, so the shop goes by its own memory of the last purchase:
    // huangShuLang, bought after caoMao. One answer therefore gives exactly one setUseSkin.
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result":1,"msg":""})");
    ok("wait 0.1");
    EXPECT_TRUE(shows("OK"));
    EXPECT_EQ(userGameData::useSkin.get(), "huangShuLang");
    EXPECT_TRUE(marked("huangShuLang", "HadLabel"));
    EXPECT_TRUE(marked("huangShuLang", "UsedSpirit"));
    const auto calls = serverCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"setUseSkin", "huangShuLang", "cell"}));

    // Redrawing again and again keeps one picture on each item.
    for (int i = 0; i < 3; ++i) luashop::instance->get()->refreshAllNameButton();
    // Each redraw has to replace the old picture; one that merely added another would raise the
    // count above 1.
    for (const auto& [key, o] : globalData::shopAllButton->rows())
        EXPECT_EQ(o->find("ItemPicPosObj")->childCount(), 1) << key;
}

TEST_F(SkinShop, AnAnswerAfterTheShopWasLeftChangesNothing) {
    openShop();
    userGameData::goldMoney = 1000;
    buy("caoMao");
    ok("tap jumpBackMain");
    ok("wait 0.5");
    ASSERT_EQ(state()["scene"], "main");
    // The purchase is still unanswered when the shop's scene goes, so this success arrives with no
    // shop to handle it: red stays worn and no error may be logged.
    cs2LuaInterface::onPublicAvatarRPC("onBuySkin", R"({"result":1,"msg":""})");
    ok("wait 0.1");
    EXPECT_EQ(userGameData::useSkin.get(), "red");
    EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
}

}  // namespace
