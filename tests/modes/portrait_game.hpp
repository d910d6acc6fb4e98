// The real game, offline, standing in a portrait game's menu: what the block, sky and colour
// games' fixtures have in common. It enters the game from the main menu, hears what the game asks
// of the server, and taps, waits and closes adverts as a player would.
#pragma once

#include "../tools/offline_game.hpp"

#include "config/currency_controller.hpp"
#include "netclient/event.hpp"

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

struct PortraitGame : OfflineGame {
    // What the game asked of the server, as "call data" lines.
    std::mutex heardLock;
    std::vector<std::string> heard;

    void TearDown() override {
        Net::Event::deregisterIn(this);
        OfflineGame::TearDown();
    }

    // A new game from the main menu's button, in that game's menu once `entered` says so.
    template <typename Entered>
    void enter(std::uint64_t seed, bool keepData, const std::string& button, Entered entered) {
        Net::Event::deregisterIn(this);
        startGame(offline(seed), keepData);
        listen();
        ASSERT_TRUE(must("tap " + button));
        for (int i = 0; i < 30 && !entered(); ++i) run("wait 0.1");
        ASSERT_TRUE(entered());
        // Past the loading cover, and time for the advert stand-in to load its video.
        run("wait 1");
    }

    // What was heard with this beginning, once every queued request has run.
    std::vector<std::string> heardOf(const std::string& beginning) {
        Net::Event::processInEvents();
        std::lock_guard<std::mutex> hold(heardLock);
        std::vector<std::string> out;
        for (const std::string& h : heard)
            if (h.rfind(beginning, 0) == 0) out.push_back(h);
        return out;
    }

    // A command that must succeed, said why when it does not.
    bool must(const std::string& command) {
        const nlohmann::json a = run(command);
        EXPECT_EQ(a["ok"], true) << command << ": " << a.dump();
        return a["ok"] == true;
    }
    void wait(float seconds) { run(fmt::format("wait {}", seconds)); }
    bool tappable(const std::string& name) { return has(run("state")["buttons"], name); }
    static float rubies() { return CurrencyController::GetBalance(2); }

    // Watches the video that is showing to its reward and closes it.
    void watchVideo() {
        wait(3.2f);
        ASSERT_TRUE(must("tap closeAdvert"));
        wait(0.1f);
    }
    // Closes an interstitial if one came up.
    void skipInterstitial() {
        if (tappable("closeAdvert")) run("tap closeAdvert");
    }

    // Hears what the game asks of the server from now on.
    void listen() {
        auto note = [this](const std::string& key, const std::string& value) {
            std::lock_guard<std::mutex> hold(heardLock);
            heard.push_back(key + " " + value);
        };
        Net::Event::registerIn("publicAvatarRPC", this, "publicAvatarRPC",
                               [note](const std::string& call, const std::string& data, const std::string&) {
                                   note(call, data);
                               });
        Net::Event::registerIn(
            "sendUserRecord", this, "sendUserRecord",
            [note](const std::string& key, int value) { note(key, std::to_string(value)); });
    }
};

}  // namespace testing_support
