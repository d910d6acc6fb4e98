// Starting modes and switching scenes: which scene loads in which orientation, the entry records,
// the refusals before a log-in, and what the fight scene's creators are told.
#include "../netclient/log_capture.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/view/loading_fight_mgr.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "netclient/event.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Orientation;

// A runtime whose scenes are empty and named like the game's, a screen that remembers how it was
// turned, and the entry records caught as they are fired.
struct ModeStart : ::testing::Test {
    engine::Runtime rt;
    // Empty means that no turn was asked for, which differs from a turn to either orientation.
    std::optional<Orientation> turned;
    std::vector<int> entries;
    // Only its address matters: it is the key under which handlers are registered and later
    // removed together.
    int listener = 0;
    testing_support::LogCapture log;

    ModeStart() {
        // The mode, status text and similar class-level values outlive a test, so they are reset
        // before the fixture installs its own hooks.
        engine::ClassStateRegistry::resetAll();
        for (const char* name : {"main", "fight", "gameOver", "mergeScene", "blockScene", "chat", "shop"})
            rt.registerScene(name, [](engine::Scene&) {});
        rt.loadSceneNow("main");
        SceneMgr::setOrientation = [this](Orientation o) { turned = o; };
        Net::Event::registerIn("sendUserRecord", &listener, "sendUserRecord",
                               [this](const std::string& key, std::int32_t value) {
                                   // Other user records share this event, so only the "enterFight"
                                   // key is kept.
                                   if (key == "enterFight") entries.push_back(value);
                               });
    }
    // The handlers capture this fixture, so they must be gone before it is.
    ~ModeStart() override { Net::Event::deregisterIn(&listener); }
    // A requested scene loads during a later frame, and fired events wait until they are
    // processed. This does both, so the entries and other event counts are complete only after it
    // has been called.
    std::string sceneAfterLoad() {
        for (int i = 0; i < 3; ++i) rt.frame();
        Net::Event::processInEvents();
        return rt.activeScene()->name();
    }
};

struct StartCase {
    int mode;
    const char* scene;
    std::optional<Orientation> turn;
};

TEST_F(ModeStart, EachModeLoadsItsSceneTurnedItsWayAndIsRecorded) {
    const StartCase cases[] = {
        {GameConfig::classicMode, "fight", Orientation::Landscape},
        {GameConfig::pveRoyaleMode, "fight", Orientation::Landscape},
        {GameConfig::mergeMode, "mergeScene", Orientation::Portrait},
        {GameConfig::pveBlockMode, "blockScene", Orientation::Portrait},
        {GameConfig::pvpRoyaleMode, "main", std::nullopt},  // no scene: nothing loads or turns
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // Going back to "main" each time lets the mode without a scene be told apart: it must
        // still show "main", not the scene of the case before.
        rt.loadSceneNow("main");
        turned.reset();
        entries.clear();
        SceneMgr::GetInstance().startFight(c.mode);
        EXPECT_EQ(FightManager::mode, c.mode);
        EXPECT_EQ(sceneAfterLoad(), c.scene);
        EXPECT_EQ(turned, c.turn);
        // The record is 1000 plus the mode, and it is sent even for the mode that loads no scene.
        EXPECT_EQ(entries, std::vector<int>{1000 + c.mode});
    }
}

TEST_F(ModeStart, OnlinePlayAndChatWaitForALogIn) {
    SceneMgr::GetInstance().startFight(GameConfig::pvpFreeMode);
    EXPECT_EQ(sceneAfterLoad(), "main");
    EXPECT_TRUE(entries.empty());
    // The mode is set even though the start was refused, so the mode alone does not tell that a
    // match has begun.
    EXPECT_EQ(FightManager::mode, GameConfig::pvpFreeMode);
    EXPECT_EQ(StatusLine::labelMsg.get(), LocalizedTerms::Connecting_to_server__please_try_again_later());

    // Cleared so that the chat refusal has to write the message itself and not inherit it from the
    // refused match.
    StatusLine::labelMsg = std::string();
    SceneMgr::GetInstance().enterScene("chat");
    EXPECT_EQ(sceneAfterLoad(), "main");
    EXPECT_EQ(StatusLine::labelMsg.get(), LocalizedTerms::Connecting_to_server__please_try_again_later());

    // From here on the same two requests go through, since the log-in check is asked anew on each
    // call.
    SceneMgr::loginFinished = [] { return true; };
    int rooms = 0;
    Net::Event::registerIn("wantEnterPvpFreeRoom", &listener, "wantEnterPvpFreeRoom", [&rooms] { ++rooms; });
    SceneMgr::GetInstance().startFight(GameConfig::pvpFreeMode);
    EXPECT_EQ(sceneAfterLoad(), "fight");
    EXPECT_EQ(rooms, 1);
    // Exactly one entry: the refused attempt above left none behind.
    EXPECT_EQ(entries, std::vector<int>{1002});
    SceneMgr::GetInstance().enterScene("chat");
    EXPECT_EQ(sceneAfterLoad(), "chat");
    EXPECT_EQ(turned, Orientation::Portrait);
}

TEST_F(ModeStart, ScreensTurnByTheirNames) {
    for (auto [name, o] : {std::pair{"gameOver", Orientation::Landscape},
                           {"shop", Orientation::Landscape},
                           {"main", Orientation::Portrait}}) {
        SceneMgr::GetInstance().enterScene(name);
        EXPECT_EQ(sceneAfterLoad(), name);
        EXPECT_EQ(turned, o) << name;
    }
}

// The count depends on FightManager::mode alone, so no scene has to load. Classic and limit mode
// share one number.
TEST_F(ModeStart, FoodCountsFollowTheMode) {
    for (auto [mode, food] : {std::pair{GameConfig::classicMode, GameConfig::pveNormalFoodNum},
                              {GameConfig::limitMode, GameConfig::pveNormalFoodNum},
                              {GameConfig::pveRoyaleMode, GameConfig::pveRoyaleNormalFoodNum},
                              {GameConfig::pvpFreeMode, GameConfig::pvpNormalFoodNum}}) {
        FightManager::mode = mode;
        EXPECT_EQ(SceneMgr::get_normal_food_num(), food) << mode;
    }
}

// The request checks for the match manager first and for the creator second, and each gap has its
// own log line.
TEST_F(ModeStart, AMissingMatchManagerOrCreatorIsLoggedAndNothingIsMade) {
    SceneMgr::GetInstance().reqCreatePvePlayer();
    EXPECT_EQ(log.count(engine::LogKind::Log, "没有初始化FightManager._instance"), 1);
    // Adding the component is enough for the manager to be found; no frame has to run before the
    // next request.
    engine::GameObject& match = engine::createObject("FightManager");
    match.addComponent<FightManager>();
    SceneMgr::GetInstance().reqCreatePvePlayer();
    EXPECT_EQ(log.count(engine::LogKind::Log, "没有初始化createHeadMgrObj"), 1);
    // Nothing registered: the spawner and the Royale layout are quietly not asked.
    SceneMgr::GetInstance().checkCreateEnemy();
    // Neither call has a result to check: returning without a registered spawner or layout is what
    // is tested.
    SceneMgr::GetInstance().checkCreateCenterAndStoneAndGrassland();
}

}  // namespace
