// The real game, offline, for the shell's screens: the "in" events those screens fire are
// gathered, and the answers a server would give are fired by hand as "out" events for an avatar
// that stands for the player's own.
#pragma once

#include "../../arena/real_game.hpp"

#include "arena/scene_mgr.hpp"
#include "engine/platform/device.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct ScreensGame : RealGame {
    std::shared_ptr<Net::Entity> player = std::make_shared<Net::Entity>(7);
    std::shared_ptr<Net::Entity> stranger = std::make_shared<Net::Entity>(8);
    int screenListener = 0;

    void SetUp() override {
        // The texts these tests read are the English ones, whatever an earlier game was set to.
        engine::Device::setLanguage("en");
        start();
        player->setPlayer(true);
        for (const char* name : {"reqChatHistory", "sendChatMsg", "reqRankList", "updateUserName"})
            Net::Event::registerIn(name, &screenListener, name,
                                   [this, name](const Net::Event::Args& args) { record(name, args); });
        ok("wait 0.1");
    }
    void TearDown() override {
        Net::Event::deregisterIn(&screenListener);
        RealGame::TearDown();
    }
    // As if the log-in had finished, for the screens that wait for it.
    void loggedIn() {
        SceneMgr::loginFinished = [] { return true; };
    }
    // For a test that starts the game itself, in a language of its choice, with no adverts and the
    // log-in taken as finished.
    void startIn(const std::string& language) {
        app::Settings settings = offline(5);
        settings.language = language;
        settings.adverts = app::AdvertMode::None;
        startGame(settings);
        ok("wait 0.5");
        loggedIn();
    }
    // An answer of the server, run in the next physics step.
    void answer(const std::string& event, std::vector<Net::Value> args) {
        Net::Event::fireOut(event, std::move(args));
        ok("wait 0.1");
    }
    // A picture of the screen, kept where BRACKENLOOP_SHOTS says, else thrown away with the data folder.
    void shot(const std::string& name) {
        const char* folder = std::getenv("BRACKENLOOP_SHOTS");
        const std::filesystem::path where = folder ? std::filesystem::path(folder) : dir;
        ok("shot " + (where / (name + ".png")).string());
    }
    std::vector<std::string> texts() { return state()["texts"].get<std::vector<std::string>>(); }
    bool shows(const std::string& text) { return has(state()["texts"], text); }
};

}  // namespace testing_support
