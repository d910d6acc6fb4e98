// Every panel of the result screen, in each language: it opens over the screen, its buttons can
// be tapped and nothing beneath can, and every picture it names is there. Pictures of each are
// kept when BRACKENLOOP_SHOTS names a folder.
#include "../arena/real_game.hpp"

#include "arena/game_over/game_over.hpp"
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"

#include <cstdlib>
#include <functional>

namespace {

struct Panel {
    const char* name;
    std::function<void(GameOver&)> open;
    std::vector<std::string> buttons;
};

struct ResultPanels : testing_support::RealGame {
    std::string language;
    void SetUp() override {}
    void startIn(const std::string& lang) {
        language = lang;
        app::Settings settings = offline(5);
        settings.language = lang;
        // No advert stock: nothing but the panel asked for opens over the screen.
        settings.adverts = app::AdvertMode::None;
        startGame(settings);
        ok("wait 1");
    }
    // Drawn every time, so that a missing picture shows up as an error; kept where
    // BRACKENLOOP_SHOTS says, else thrown away with the data folder.
    void shot(const std::string& name) {
        const char* folder = std::getenv("BRACKENLOOP_SHOTS");
        const std::filesystem::path where = folder ? std::filesystem::path(folder) : dir;
        ok("shot " + (where / (name + "_" + language + ".png")).string());
    }
};

TEST_F(ResultPanels, EachPanelOpensOverTheScreenWithItsButtons) {
    const std::vector<Panel> panels = {
        {"result",
         [](GameOver& g) { g.closeRewardDlg(); },
         {"RestartButton", "jumpBackMain", "jumpShop", "jumpHelp", "clickLuckBtn"}},
        {"newbee", [](GameOver& g) { g.showNewbeeObj(); }, {"closeRewardButton"}},
        {"tripled", [](GameOver& g) { g.showWaitReward(); }, {"lookVideoButton", "giveUpButton"}},
        {"tripled_done", [](GameOver& g) { g.showVideoOverReward(); }, {"closeRewardButton"}},
        {"wheel", [](GameOver& g) { g.clickLuckBtn(); }, {"clickLuckLookVideoButton", "closeRewardButton"}},
        {"comment", [](GameOver& g) { g.delayShowCommentObj(); }, {"jumpComment", "closeRewardButton"}},
        // Nothing in the screen's own flow shows the notice; a control that did would show it first.
        {"advert_notice",
         [](GameOver& g) {
             g.chapingObj->setActive(true);
             g.showChapingObj();
         },
         {}},
        {"advert_notice_ready",
         [](GameOver& g) {
             g.chapingObj->setActive(true);
             g.showChapingObj();
             g.delayCloseLoadingAdObj();
         },
         {"clickCloseChapingRewardBtn"}},
        {"ruby10", [](GameOver& g) { g.onLuckRubyLibaoFinished(); }, {"clickGetLuckRubyLibaoBtn"}},
        {"ruby3", [](GameOver& g) { g.onVideoFreeRuby3Finished(); }, {"clickGetFreeVideoRuby3Btn"}},
    };
    for (const char* lang : {"en", "zh", "ar"}) {
        startIn(lang);
        GameSaveData::iNewbeeRewardCnt = 7;
        FightManager::mode = GameConfig::classicMode;
        FightManager::playerLength = 1234;
        FightManager::kill = 3;
        FightManager::collectGoldNum = 9;
        open("gameOver");
        GameOver& screen = *GameOver::_instance->get();
        for (const Panel& p : panels) {
            SCOPED_TRACE(std::string(lang) + " " + p.name);
            screen.closeRewardDlg();
            ok("wait 0.05");
            p.open(screen);
            ok("wait 0.4");
            const auto buttons = state()["buttons"];
            for (const std::string& b : p.buttons) EXPECT_TRUE(has(buttons, b)) << buttons.dump();
            if (std::string(p.name) != "result") {
                EXPECT_FALSE(has(buttons, "RestartButton"));
            }
            shot(std::string("result_") + p.name);
        }
        FightManager::mode = GameConfig::pveRoyaleMode;
        FightManager::royaleRank = 1;
        open("gameOver");
        GameOver::_instance->get()->closeRewardDlg();
        ok("wait 0.3");
        EXPECT_TRUE(has(state()["buttons"], "RestartButton"));
        shot("result_royale");
        EXPECT_TRUE(state()["errors"].empty()) << lang << ": " << state()["errors"].dump();
        ok("tap jumpHelp");
        ok("wait 0.5");
        EXPECT_EQ(state()["scene"], "help");
        game.reset();
    }
}

}  // namespace
