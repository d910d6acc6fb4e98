// The configuration's requests and listeners reach the named events once the app has linked the
// floors: a request is an in event, and the server's bot names come back as an out event.
#include "config/game_save_data.hpp"
#include "config/user_game_data.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "playtest/game_session.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct EventLinks : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / fmt::format("brackenloop-links-{}", ::getpid());
    std::unique_ptr<playtest::GameSession> game;

    void SetUp() override {
        fs::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 5;
        settings.server = app::ServerMode::None;
        std::string error;
        game = playtest::GameSession::create(settings, &error);
        ASSERT_TRUE(game) << error;
        game->answer("wait 0.1");
    }
    void TearDown() override {
        game.reset();
        Net::Event::clear();
        fs::remove_all(dir);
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
