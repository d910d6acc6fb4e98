// The real game, offline, standing in the sky scene's menu: the fixture of the sky runner's tests.
// It reaches the manager, the snake, the camera and the course directly, and drags the pointer.
#pragma once

#include "../portrait_game.hpp"

#include "config/currency_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/sky/sky_mode_camera_manager.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"

#include <fmt/format.h>

#include <string>

namespace skytest {

using G = SkyModeGameManager;

struct SkyGame : testing_support::PortraitGame {
    void SetUp() override { startSkyGame(17); }

    void startSkyGame(std::uint64_t seed, bool keepData = false) {
        enter(seed, keepData, "jumpSkyMode", [] { return G::_instance->get() != nullptr; });
    }
    // Whole physics steps of game time, from a step boundary on.
    void steps(int n) { wait(static_cast<float>(n) * 0.05f); }

    G& gm() { return *G::_instance->get(); }
    SkyModeSnakeMove& snake() { return *SkyModeSnakeMove::_instance->get(); }
    SkyModeGenerator& course() { return *SkyModeGenerator::_instance->get(); }
    SkyModeCameraManager& camera() { return *SkyModeCameraManager::_instance->get(); }
    glm::vec3 head() { return snake().head()->transform().position(); }

    // Starts a level game on a course of these segment ids, at the speed of that level.
    void playCourse(std::vector<int> ids, int level = 1) {
        G::iModeLevel = level;
        course().dictGuanQiaConfig[level] = std::move(ids);
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
    }
    // Through the game's end, an interstitial and the result, back to the menu's start buttons.
    void toMenu() {
        // An interstitial may come up a moment after the result is closed: the menu counts once it
        // has stood for a second.
        int standing = 0;
        for (int i = 0; i < 100; ++i) {
            const nlohmann::json buttons = run("state")["buttons"];
            if (G::gameStatus == G::GameStatus::READY && has(buttons, "clickLevelModeBtn")) {
                if (++standing >= 10) return;
                wait(0.1f);
                continue;
            }
            standing = 0;
            if (has(buttons, "closeAdvert"))
                run("tap closeAdvert");
            else if (has(buttons, "closeRewardButton"))
                run("tap closeRewardButton");
            wait(0.1f);
        }
        ADD_FAILURE() << "the menu did not come back";
    }
    // Waits through the game's end, an interstitial and the result's cover.
    void afterGameOver() {
        wait(1.3f);
        skipInterstitial();
        wait(0.6f);
    }
};

}  // namespace skytest
