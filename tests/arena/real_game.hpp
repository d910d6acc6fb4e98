// The real game, headless and offline, for the screens' tests: its driver, the "in" events it fires
// (nothing answers them offline, so they are gathered here instead), and a way to open a scene
// straight away with the results of a match already set.
#pragma once

#include "playtest/game_session.hpp"

#include "engine/scene/runtime.hpp"
#include "netclient/event.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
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

struct RealGame : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bl-screens-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<playtest::GameSession> game;
    std::vector<FiredIn> fired;
    int listener = 0;

    void SetUp() override { start(); }
    void start(const std::string& adverts = "house") {
        std::filesystem::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 11;
        settings.server = app::ServerMode::None;
        settings.adverts = adverts == "none" ? app::AdvertMode::None : app::AdvertMode::House;
        std::string error;
        game = playtest::GameSession::create(settings, &error);
        ASSERT_TRUE(game) << error;
        for (const char* name :
             {"sendUserRecord", "sendUserRecordToBase", "publicAvatarRPC", "wantEnterPvpFreeRoom"})
            Net::Event::registerIn(name, &listener, name, [this, name](const Net::Event::Args& args) {
                FiredIn f{name, {}};
                if (args)
                    for (const Net::Value& v : *args) f.args.push_back(textOf(v));
                fired.push_back(std::move(f));
            });
    }
    void TearDown() override {
        Net::Event::deregisterIn(&listener);
        game.reset();
        std::filesystem::remove_all(dir);
    }

    nlohmann::json run(const std::string& command) {
        auto answer = game->answer(command);
        EXPECT_TRUE(answer) << command;
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
    }
    bool ok(const std::string& command) { return run(command)["ok"] == true; }
    nlohmann::json state() { return run("state"); }
    // The events fired since the last look, in order.
    std::vector<FiredIn> takeFired() {
        Net::Event::processInEvents();
        return std::exchange(fired, {});
    }
    std::vector<FiredIn> firedNamed(const std::vector<FiredIn>& all, const std::string& name) {
        std::vector<FiredIn> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                     [&](const FiredIn& f) { return f.name == name; });
        return out;
    }
    static bool has(const nlohmann::json& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    // Loads a scene at the end of this frame and lets it start.
    void open(const std::string& scene) {
        game->app().runtime().loadScene(scene);
        ok("wait 0.05");
    }
};

}  // namespace testing_support
