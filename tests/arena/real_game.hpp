// The real game, headless and offline, for the screens' tests: its driver, the "in" events it fires
// (nothing answers them offline, so they are gathered here instead), and a way to open a scene
// straight away with the results of a match already set.
#pragma once

#include "../tools/offline_game.hpp"

#include "engine/scene/runtime.hpp"
#include "netclient/event.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// One fired "in" event, its arguments as text.
struct FiredIn {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const FiredIn&) const = default;
};

inline std::string textOf(const Net::Value& v) {
    if (const auto* s = v.find<std::string>()) return *s;
    if (const auto* i = v.find<std::int32_t>()) return std::to_string(*i);
    return v.toString();
}

struct RealGame : OfflineGame {
    int listener = 0;

    void SetUp() override { start(); }
    void start(const std::string& adverts = "house") {
        app::Settings settings = offline(11);
        settings.adverts = adverts == "none" ? app::AdvertMode::None : app::AdvertMode::House;
        startGame(settings);
        for (const char* name :
             {"sendUserRecord", "sendUserRecordToBase", "publicAvatarRPC", "wantEnterPvpFreeRoom"})
            Net::Event::registerIn(name, &listener, name,
                                   [this, name](const Net::Event::Args& args) { record(name, args); });
    }
    // Called from whichever pass runs the event: the test's own or the client thread's.
    void record(const char* name, const Net::Event::Args& args) {
        FiredIn f{name, {}};
        if (args)
            for (const Net::Value& v : *args) f.args.push_back(textOf(v));
        const std::lock_guard guard(firedLock);
        fired.push_back(std::move(f));
    }
    void TearDown() override {
        Net::Event::deregisterIn(&listener);
        OfflineGame::TearDown();
    }

    nlohmann::json state() { return run("state"); }
    // The events fired since the last look, in order.
    std::vector<FiredIn> takeFired() {
        Net::Event::processInEvents();
        const std::lock_guard guard(firedLock);
        return std::exchange(fired, {});
    }
    std::vector<FiredIn> firedNamed(const std::vector<FiredIn>& all, const std::string& name) {
        std::vector<FiredIn> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                     [&](const FiredIn& f) { return f.name == name; });
        return out;
    }
    // Loads a scene at the end of this frame and lets it start.
    void open(const std::string& scene) {
        game->app().runtime().loadScene(scene);
        ok("wait 0.05");
    }

private:
    // The in events run on the client thread as well as in the test's own passes.
    std::mutex firedLock;
    std::vector<FiredIn> fired;
};

}  // namespace testing_support
