// Every screen of the block game drawn in the three languages, with all its art found. With
// BRACKENLOOP_SHOTS=DIR the pictures are written there, to be looked at.
#include "block_game.hpp"

#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/panel_group.hpp"

#include <cstdlib>

namespace {

using blocktest::BlockGame;

struct BlockScreens : BlockGame {
    // The language is the phone's, outside any one game: the tests after these keep theirs.
    std::string before = engine::Device::language();
    void SetUp() override {}
    void TearDown() override {
        BlockGame::TearDown();
        engine::Device::setLanguage(before);
    }
    std::string language;
    void start(const std::string& lang) {
        language = lang;
        app::Settings settings = offline(31);
        settings.language = lang;
        startGame(settings);
        ASSERT_TRUE(must("tap jumpPveBlockMode"));
        wait(1.5f);
    }
    // Draws the screen; writes it when asked to; every sprite and term it needs is there.
    void shot(const std::string& name) {
        const char* dir = std::getenv("BRACKENLOOP_SHOTS");
        const std::string file =
            dir ? fmt::format("{}/block_{}_{}.png", dir, name, language) : (dir_ / "shot.png").string();
        ASSERT_TRUE(must("shot " + file));
        const nlohmann::json state = run("state");
        EXPECT_TRUE(state["errors"].empty()) << name << " " << language << ": " << state["errors"].dump();
    }
    std::filesystem::path dir_ = dir;
};

TEST_F(BlockScreens, EveryPanelInEveryLanguage) {
    for (const char* lang : {"en", "zh", "ar"}) {
        start(lang);
        shot("menu");
        ASSERT_TRUE(must("tap clickLevelModeBtn"));
        wait(3);
        shot("level");

        gm().fBeginTime = engine::Time::time() - 10;
        gm().startReliveCountDown();
        wait(0.5f);
        shot("relive");
        ASSERT_TRUE(must("tap clickGiveUpButton"));

        gm().addLevel();
        endGameNow();
        shot("won");
        ASSERT_TRUE(must("tap lookRewardVideoButton"));
        watchVideo();
        wait(0.4f);
        shot("tripled");
        ASSERT_TRUE(must("tap clickGetRewardBtn"));
        wait(0.3f);

        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        wait(3);
        shot("endless");
        endGameNow();
        shot("result");
        ASSERT_TRUE(must("tap closeRewardButton"));
        wait(0.3f);

        gm().showLuckRubyLibaoDlg();
        wait(0.4f);
        shot("gift");
        ASSERT_TRUE(must("tap clickGetLuckRubyLibaoBtn"));
        Net::Event::deregisterIn(this);
    }
}

}  // namespace
