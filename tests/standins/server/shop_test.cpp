// Coins and skins through the game's client: what the server accepts, what it refuses, and what
// it tells the shop.
#include "server_fixture.hpp"

#include <nlohmann/json.hpp>

using namespace testing_support::local_server;

namespace {

class ShopTest : public ServerFixture {
protected:
    void SetUp() override {
        // The base comes first, because logIn needs the running server and the registered script
        // classes.
        ServerFixture::SetUp();
        logIn();
    }
    void cell(const char* name, const std::string& data) { player()->cellCall(name, {data}); }
    // A call whose answer is a property: waits for the server by a round trip that always answers.
    void settle() {
        // Taken before the request, so an onReqEnemyName left from an earlier settle cannot end
        // the wait at once.
        const std::size_t before = calls().size();
        player()->baseCall("reqEnemyName", {});
        ASSERT_TRUE(pumpUntil(
            [&] { return calls().size() > before && calls().back().name == "Avatar.onReqEnemyName"; }));
    }
    nlohmann::json lastBuyAnswer() {
        // Other public calls may have come after the answer, so the name in args[0] is checked
        // too. With no answer yet the result is a null JSON value, whose "result" equals neither 0
        // nor 1.
        for (auto it = calls().rbegin(); it != calls().rend(); ++it)
            if (it->name == "Avatar.onPublicAvatarRPC" && it->args[0].toString() == "onBuySkin")
                return nlohmann::json::parse(it->args[1].toString());
        return {};
    }
};

TEST_F(ShopTest, CoinAmountsThatAreNotPlainPositiveNumbersAreRefused) {
    // The twenty nines do not fit in 64 bits, and 100001 is one more than the amount accepted
    // below.
    for (const char* bad :
         {"-5", "abc", "", "10x", " 10", "+5", "0", "1e3", "99999999999999999999", "100001"}) {
        cell("addGoldMoney", bad);
        settle();
        EXPECT_EQ(prop("goldMoney").toString(), "0") << "amount '" << bad << "'";
    }
    cell("addGoldMoney", "25");
    ASSERT_TRUE(pumpUntil([&] { return prop("goldMoney").toString() == "25"; }));
    // The limit is on one grant and not on the balance: 25 + 100000 gives 100025.
    cell("addGoldMoney", "100000");
    ASSERT_TRUE(pumpUntil([&] { return prop("goldMoney").toString() == "100025"; }));
}

TEST_F(ShopTest, ExactlyThePriceBuysAndLessOrAnUnknownSkinDoesNot) {
    cell("addGoldMoney", "49");
    cell("buySkin", "caoMao");  // 50 coins
    ASSERT_TRUE(awaitCall("Avatar.onPublicAvatarRPC", 5));
    EXPECT_EQ(lastBuyAnswer()["result"], 0);
    EXPECT_EQ(lastBuyAnswer()["msg"], "Not enough coins!");

    // 49 + 1 is exactly the price of 50, so the purchase goes through and leaves 0.
    cell("addGoldMoney", "1");
    cell("buySkin", "caoMao");
    ASSERT_TRUE(awaitCall("Avatar.onPublicAvatarRPC", 6));
    EXPECT_EQ(lastBuyAnswer()["result"], 1);
    EXPECT_EQ(prop("goldMoney").toString(), "0");
    EXPECT_EQ(prop("hadSkinListJson").toString(), R"(["red","caoMao"])");

    // Each round adds 1000 coins, so a refusal cannot come from the price. The answer before the
    // loop had result 1, so the first 0 must be a new one.
    for (const char* refused : {"caoMao", "notASkin", ""}) {
        cell("addGoldMoney", "1000");
        cell("buySkin", refused);
        settle();
        EXPECT_EQ(lastBuyAnswer()["result"], 0) << refused;
    }
    EXPECT_EQ(prop("hadSkinListJson").toString(), R"(["red","caoMao"])");
}

TEST_F(ShopTest, OnlyAnOwnedSkinCanBeWorn) {
    cell("setUseSkin", "changE");
    settle();
    EXPECT_EQ(prop("useSkin").toString(), "red");
    // This makes the skin owned with no coins spent, and the same setUseSkin that was refused
    // above is then accepted.
    cell("getLuckSkin", "changE");
    cell("setUseSkin", "changE");
    ASSERT_TRUE(pumpUntil([&] { return prop("useSkin").toString() == "changE"; }));
    EXPECT_EQ(prop("hadSkinListJson").toString(), R"(["red","changE"])");
}

}  // namespace
