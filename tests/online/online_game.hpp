// The real game with its own game server inside, as a new player starts it: no options but a data
// folder, the clock paced by the real one so that the server's answers come in game time.
#pragma once

#include "../tools/offline_game.hpp"

#include "arena/snake/body_manager.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "online/login.hpp"

#include <functional>
#include <string>

namespace testing_support {

struct OnlineGame : OfflineGame {
    app::Settings online(std::uint64_t seed) const {
        app::Settings settings = offline(seed);
        settings.server = app::ServerMode::Local;
        settings.realtime = true;
        return settings;
    }
    // Runs the game until the condition holds, for at most `seconds` of game time.
    bool waitFor(const std::function<bool()>& condition, float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) {
            if (condition()) return true;
            run("wait 0.25");
        }
        return condition();
    }
    bool waitForScene(const std::string& scene, float seconds) {
        return waitFor([&] { return run("state")["scene"] == scene; }, seconds);
    }
    bool loggedIn(float seconds = 15) {
        return waitFor([] { return Login::bLoginFinished.get(); }, seconds);
    }
    // Steers the player's snake with a held arrow key until it dies, giving up any relive offered,
    // and takes the result's gift when there is one.
    void playUntilTheMatchEnds(const std::string& key) {
        run("key " + key + " down");
        for (float t = 0; t < 90 && run("state")["scene"] == "fight"; t += 0.25f) {
            if (has(run("state")["buttons"], "clickGiveUpButton")) run("tap clickGiveUpButton");
            run("wait 0.25");
        }
        run("key " + key + " up");
        EXPECT_TRUE(waitForScene("gameOver", 3));
        run("wait 0.5");
        if (has(run("state")["buttons"], "closeRewardButton")) run("tap closeRewardButton");
        run("wait 0.3");
    }
    // The player's snake in the fight scene, or none.
    BodyManager* playerBody() {
        for (engine::GameObject* o : game->app().runtime().findObjectsWithTag("Player"))
            if (auto* body = o->getComponent<BodyManager>()) return body;
        return nullptr;
    }
};

}  // namespace testing_support
