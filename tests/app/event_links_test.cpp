// The configuration's requests and listeners reach the named events once the app has linked the
// floors: a request is an in event, and the server's bot names come back as an out event.
#include "../tools/offline_game.hpp"
#include "config/game_save_data.hpp"
#include "config/user_game_data.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EventLinks : testing_support::OfflineGame {
    void SetUp() override {
        startGame(offline(5));
        run("wait 0.1");
    }
    void TearDown() override {
        OfflineGame::TearDown();
        Net::Event::clear();
    }
};

TEST_F(EventLinks, RequestsGoOutAsInEventsAndBotNamesComeBack) {
    // The avatar script's side of the road, as a listener of the request.
    struct Avatar {
        std::vector<std::string> calls;
    } avatar;
    Net::Event::registerIn("publicAvatarRPC", &avatar, "publicAvatarRPC",
                           [&](const std::string& call, const std::string& data, const std::string& type) {
                               avatar.calls.push_back(call + " " + data + " " + type);
                           });
    userGameData::addGoldMoneybyVideo();
    Net::Event::processInEvents();
    EXPECT_EQ(avatar.calls, (std::vector<std::string>{"addGoldMoney 10 cell"}));

    // Names for the player's own entity are kept; another player's are not.
    auto self = std::make_shared<Net::Entity>(7);
    self->setPlayer(true);
    auto other = std::make_shared<Net::Entity>(8);
    const std::size_t before = GameSaveData::arrEnemyNameData->size();
    Net::Event::fireOut("onReqEnemyName", {other, Net::Value::List{"Mossy", "Fern"}});
    Net::Event::fireOut("onReqEnemyName", {self, Net::Value::List{"Pebble", "Clover", "Pebble"}});
    Net::Event::processOutEvents();
    const std::vector<std::string>& names = GameSaveData::arrEnemyNameData;
    ASSERT_EQ(names.size(), before + 2);
    EXPECT_EQ(names[before], "Pebble");
    EXPECT_EQ(names[before + 1], "Clover");
}

}  // namespace
