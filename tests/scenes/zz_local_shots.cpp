/*
 * Plays a fight without a server and saves pictures of it in the folder that BL_SHOTS names,
 * printing the driver's answers along the way; without that variable the test is skipped. Only the
 * start of the game is asserted, and the rest is for looking at.
 */
#include "playtest/game_session.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "bots/enemy_spawn.hpp"
#include "engine/platform/screen.hpp"
#include "engine/input/input.hpp"
#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>

TEST(ZzLocalShots, Fight) {
    const char* out = std::getenv("BL_SHOTS");
    if (!out) GTEST_SKIP();
    const char* lang = std::getenv("BL_LANG");
    app::Settings settings;
    settings.dataDir = std::string(out) + "/data";
    settings.seed = 7;
    settings.server = app::ServerMode::None;
    if (lang) settings.language = lang;
    std::string error;
    auto game = playtest::GameSession::create(settings, &error);
    ASSERT_TRUE(game) << error;
    game->answer("wait 0.5");
    // BL_LIMIT counts as set whatever its value, even 0. The mode is chosen before the fight scene
    // is entered.
    FightManager::mode = std::getenv("BL_LIMIT") ? 1 : 0;
    SceneMgr::GetInstance().enterScene("fight");
    std::cout << *game->answer("wait 2") << "\n";
    if (EnemySpawn* s = EnemySpawn::_instance->get()) s->generate_comm_init_enemy(13, false);
    std::cout << *game->answer("wait 1") << "\n";
    std::cout << *game->answer("state") << "\n";
    std::cout << *game->answer(std::string("shot ") + out + "/hud.png") << "\n";
    if (FightManager* fm = FightManager::_instance->get()) {
        fm->bFirstBlood = true;
        // The messages are raised one after another with no wait between them, and the banner
        // picture is taken straight after.
        fm->showKillMsg(3, 3, "Wobbly Noodle", "Captain Hiss", true);
        fm->showSimpleTextMsgTwoName("Lemon Drop", "Kill", "Sir Slither");
        fm->showSimpleTextMsgOneName("Gold", "+1");
        std::cout << *game->answer(std::string("shot ") + out + "/banner.png") << "\n";
        fm->startReliveCountDown();
        std::cout << *game->answer("wait 1.5") << "\n";
        std::cout << *game->answer(std::string("shot ") + out + "/relive.png") << "\n";
        std::cout << *game->answer("state") << "\n";
    }
}
