// A new player's road with the game's own server: a match pays coins, the coins buy a skin, the
// next match wears it, and the coins, the skin, a new name and the records are all there again
// after a restart.
#include "online_game.hpp"

#include "config/game_save_data.hpp"
#include "config/user_game_data.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::OnlineGame;

TEST_F(OnlineGame, AMatchPaysForASkinTheNextMatchWearsAndARestartKeepsItAll) {
    startGame(online(21));
    ASSERT_TRUE(loggedIn());
    // The avatar's owned skins come from the server a moment after the log-in.
    ASSERT_TRUE(waitFor([] { return userGameData::hadSkinListJson.get() != "{}"; }, 5));
    EXPECT_EQ(userGameData::goldMoney.get(), 0);
    EXPECT_TRUE(userGameData::checkHadSkin("red"));
    EXPECT_FALSE(userGameData::checkHadSkin("green"));

    ASSERT_TRUE(ok("tap jumpClassicMode"));
    ASSERT_TRUE(waitForScene("fight", 3));
    run("wait 0.5");
    playUntilTheMatchEnds("Right");
    ASSERT_TRUE(waitFor([] { return userGameData::goldMoney.get() >= 10; }, 5))
        << userGameData::goldMoney.get();
    const int paid = userGameData::goldMoney.get();
    ASSERT_TRUE(waitFor([] { return GameSaveData::maxClassicLength.get() > 0; }, 5));
    const int best = GameSaveData::maxClassicLength.get();

    // The green skin costs 10.
    ASSERT_TRUE(ok("tap jumpBackMain"));
    ASSERT_TRUE(waitForScene("main", 3));
    ASSERT_TRUE(ok("tap jumpShop"));
    ASSERT_TRUE(waitForScene("shop", 3));
    ASSERT_TRUE(ok("tap green"));
    run("wait 0.3");
    ASSERT_TRUE(ok("tap startConfirmButton"));
    ASSERT_TRUE(waitFor([] { return userGameData::checkHadSkin("green"); }, 5));
    ASSERT_TRUE(waitFor([] { return userGameData::useSkin.get() == "green"; }, 5));
    EXPECT_EQ(userGameData::goldMoney.get(), paid - 10);
    ASSERT_TRUE(ok("tap jumpBackMain"));
    ASSERT_TRUE(waitForScene("main", 3));

    // A new name, through the profile screen.
    ASSERT_TRUE(ok("tap jumpName"));
    ASSERT_TRUE(waitForScene("name", 3));
    ASSERT_TRUE(ok("tap input"));
    // The field holds the name the server gave.
    for (int i = 0; i < 24; ++i) {
        run("key Backspace down");
        run("key Backspace up");
    }
    ASSERT_TRUE(ok("type Fernwood"));
    ASSERT_TRUE(ok("tap confirmName"));
    ASSERT_TRUE(waitFor([] { return GameSaveData::cPlayerName.get() == "Fernwood"; }, 5))
        << GameSaveData::cPlayerName.get();
    ASSERT_TRUE(ok("tap jumpBackMain"));
    ASSERT_TRUE(waitForScene("main", 3));

    ASSERT_TRUE(ok("tap jumpClassicMode"));
    ASSERT_TRUE(waitForScene("fight", 3));
    ASSERT_TRUE(waitFor([&] { return playerBody() != nullptr; }, 2));
    EXPECT_EQ(playerBody()->skinName, "green");

    // Everything comes back from the server after a restart.
    startGame(online(22), true);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(waitFor([&] { return userGameData::goldMoney.get() == paid - 10; }, 5));
    EXPECT_TRUE(waitFor([] { return userGameData::hadSkinListJson->find("green") != std::string::npos; }, 5))
        << userGameData::hadSkinListJson.get();
    EXPECT_TRUE(userGameData::checkHadSkin("green"));
    EXPECT_TRUE(waitFor([] { return userGameData::useSkin.get() == "green"; }, 5))
        << userGameData::useSkin.get();
    EXPECT_EQ(GameSaveData::cPlayerName.get(), "Fernwood");
    EXPECT_EQ(GameSaveData::maxClassicLength.get(), best);
    EXPECT_TRUE(has(run("state")["texts"], "Fernwood"));
}

}  // namespace
