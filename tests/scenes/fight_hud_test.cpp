// The fight scene's HUD in the real game: what it shows in classic and limit play, the run button
// and its key, and both ways through the relive panel.
#include "../tools/offline_game.hpp"

#include "arena/creation/head_name.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/view/newbee_control_fight_scene.hpp"
#include "config/currency_controller.hpp"
#include "config/game_save_data.hpp"
#include "engine/input/joystick.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

using nlohmann::json;

struct FightHud : testing_support::OfflineGame {
    void SetUp() override { startGame(offline(21)); }
    // Every command of these tests is meant to succeed.
    json run(const std::string& command) {
        // The qualified name is needed: this run() hides the base's, and a plain call would
        // recurse without end.
        json j = OfflineGame::run(command);
        // EXPECT rather than ASSERT, because a function that returns a value cannot hold an
        // ASSERT. A failed command is reported and its reply still goes back to the caller.
        EXPECT_EQ(j["ok"], true) << command << ": " << j.dump();
        return j;
    }
    static bool has(const json& list, const std::string& s) {
        // A whole-element match: a label that merely contains the text does not count.
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    // Takes the game from the menu into a running match, with 1.5 s for the scene to load and
    // start. An ASSERT in here leaves play() only, not the test that called it.
    void play(const char* modeButton) {
        run("wait 0.5");
        run(std::string("tap ") + modeButton);
        run("wait 1.5");
        ASSERT_EQ(run("state")["scene"], "fight");
        ASSERT_NE(FightManager::_instance->get(), nullptr);
        ASSERT_TRUE(FightManager::playerHeadAll.get());
    }
    InputMgr& playerInput() {
        // Looked up on each call rather than kept, so it follows whichever player object the match
        // holds at that moment.
        return *FightManager::playerHeadAll->get()->find("head")->getComponent<InputMgr>();
    }
};

TEST_F(FightHud, AClassicMatchShowsCountersTableAndControls) {
    play("jumpClassicMode");
    FightManager& fm = *FightManager::_instance->get();
    json state = run("state");
    EXPECT_TRUE(has(state["buttons"], "speedButtonPress"));
    EXPECT_TRUE(has(state["texts"], "Ranking"));
    EXPECT_FALSE(has(state["texts"], "05:00")) << "classic has no clock";
    EXPECT_EQ(fm.nameList.size(), 10u);
    // No command runs between the two reads, so the label and the length belong to the same frame.
    EXPECT_EQ(fm.lengthLabel->text(), std::to_string(FightManager::playerLength.get()));
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();

    auto* stick = engine::Runtime::current().findComponent<engine::Joystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->joystickName, "joystick");

    // Every announcer voice is a sound of its own.
    std::set<std::string> voices;
    // The set keeps distinct names only, so two announcements sharing one clip would leave 10
    // names instead of 11.
    for (auto* clip : {&fm.firstBloodAC, &fm.doubleKillAC, &fm.tripleKillAC, &fm.quatreKillAC,
                       &fm.pentaKillAC, &fm.killingSpreeAC, &fm.dominatingAC, &fm.rampageAC,
                       &fm.unstoppableAC, &fm.godLikeAC, &fm.legendaryAC}) {
        ASSERT_TRUE(*clip);
        voices.insert((*clip)->name());
    }
    EXPECT_EQ(voices.size(), 11u);
}

TEST_F(FightHud, TheRankingNamesEverySnakeFromItsFirstFrame) {
    // play() is not used here: its 1.5 s wait would skip the very frames this test is about.
    run("wait 0.5");
    run("tap jumpClassicMode");
    // Frame by frame through the match's first second and a half: every filled row names its snake
    // as the snake is named now.
    std::size_t most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // A little over one frame at 60 a second; 90 of them cover about 1.53 s.
        run("wait 0.017");
        FightManager* fm = FightManager::_instance->get();
        // Until the fight scene is up there is no manager, and such frames are passed over.
        if (!fm) continue;
        // Stops at the shorter list: with 4 snakes and 10 rows, only rows 0 to 3 are compared.
        for (std::size_t row = 0; row < fm->nameList.size() && row < fm->allSortSnakeList.size(); ++row) {
            engine::GameObject* snake = fm->allSortSnakeList[row].get();
            ASSERT_NE(snake, nullptr);
            const std::string name = snake->find("name")->getComponent<HeadName>()->cName;
            // The snake's name goes through rankRowName first, since a row shows that function's
            // result and not the raw name.
            ASSERT_EQ(fm->nameList[row]->text(), FightManager::rankRowName(name))
                << "frame " << frame << ", row " << row;
        }
        // Remembers the largest field seen. Without the check on it below, a match with no snakes
        // would pass, as the row loop would never run.
        most = std::max(most, fm->allSortSnakeList.size());
    }
    EXPECT_GE(most, 5u) << "the bots came";
    run("wait 0.017");
    // A snake is named in its first frame, so none is left unnamed a frame later.
    for (const auto& label : FightManager::_instance->get()->nameList) EXPECT_NE(label->text(), "default");
}

TEST_F(FightHud, SpaceHoldsTheRunButton) {
    play("jumpClassicMode");
    // The key stays down across the wait until the matching "up", so isRun() is read while it is
    // held and again after its release.
    run("key Space down");
    run("wait 0.2");
    EXPECT_TRUE(playerInput().isRun());
    run("key Space up");
    run("wait 0.1");
    EXPECT_FALSE(playerInput().isRun());
}

TEST_F(FightHud, ANewClassicPlayerIsShownTheRunHintOnlyOnceTheItemButtonIsLearned) {
    play("jumpClassicMode");
    NewbeeControlFightScene* hints = NewbeeControlFightScene::_instance->get();
    ASSERT_NE(hints, nullptr);
    auto hint = [hints] { return hints->SpeedUpShouShiObj.get(); };
    ASSERT_NE(hint(), nullptr);
    EXPECT_FALSE(hint()->activeSelf()) << "the item button, which classic does not show, is learned first";
    run("tap speedButtonPress");
    EXPECT_FALSE(hint()->activeSelf());
    // Despite its prefix the flag is a count, here going from 0 to 1 with the one press.
    EXPECT_EQ(GameSaveData::bSpeedUpFlag.get(), 1) << "the press is counted all the same";
}

TEST_F(FightHud, ANewRoyalePlayerLearnsTheItemButtonThenTheRunButton) {
    play("jumpPveRoyaleMode");
    NewbeeControlFightScene* hints = NewbeeControlFightScene::_instance->get();
    ASSERT_NE(hints, nullptr);
    // Gives the pair (item hint shown, run hint shown). activeInHierarchy also needs every parent
    // to be active, and a missing object counts as not shown.
    auto seen = [hints] {
        const engine::GameObject* item = hints->UseItemShouShiObj.get();
        const engine::GameObject* speed = hints->SpeedUpShouShiObj.get();
        return std::pair(item && item->activeInHierarchy(), speed && speed->activeInHierarchy());
    };
    ASSERT_TRUE(hints->UseItemShouShiObj.get()) << "the item button brought its hint";
    EXPECT_EQ(seen(), std::pair(true, false));
    // Presses 1 to 3 must leave the pair at (true, false); the fourth, below, turns it to (false,
    // true) and brings the saved count to 4.
    for (int press = 1; press <= 3; ++press) {
        run("tap useItemBtnPress");
        run("wait 0.1");
        EXPECT_EQ(seen(), std::pair(true, false)) << "after press " << press;
    }
    run("tap useItemBtnPress");
    EXPECT_EQ(seen(), std::pair(false, true)) << "the fourth press passes the hint to the run button";
    EXPECT_EQ(GameSaveData::bUseItemFlag.get(), 4);
    run("tap speedButtonPress");
    EXPECT_EQ(seen(), std::pair(false, false));
    EXPECT_EQ(GameSaveData::bSpeedUpFlag.get(), 1);
}

TEST_F(FightHud, ALimitMatchShowsItsClockRunningDown) {
    play("jumpLimitMode");
    // Part of play()'s wait has already run off the clock, so it no longer reads 05:00; one more
    // second takes it to 04:58.
    EXPECT_TRUE(has(run("state")["texts"], "04:59"));
    run("wait 1");
    EXPECT_TRUE(has(run("state")["texts"], "04:58"));
}

TEST_F(FightHud, ThreeRubiesBuyARelive) {
    play("jumpClassicMode");
    // Currency 2 is the rubies. The balance is set to exactly the price, so a relive that charges
    // 3 must leave 0.
    CurrencyController::SetBalance(2, 3);
    // Opens the relive offer directly, with no need to get the player killed first.
    FightManager::_instance->get()->startReliveCountDown();
    run("wait 0.1");
    json state = run("state");
    for (const char* b : {"clickLookVideoButton", "clickRubyReliveBtn", "clickGiveUpButton"})
        EXPECT_TRUE(has(state["buttons"], b)) << b;
    EXPECT_FALSE(has(state["buttons"], "speedButtonPress")) << "the panel covers the field";
    run("tap clickRubyReliveBtn");
    run("wait 0.1");
    EXPECT_EQ(CurrencyController::GetBalance(2), 0);
    EXPECT_FALSE(FightManager::bPlayerStopMoveFlag);
    EXPECT_FALSE(has(run("state")["buttons"], "clickRubyReliveBtn"));
    // The relived player comes back inside its spell of protection from dying.
    EXPECT_TRUE(FightManager::playerHeadAll->get()->find("head")->getComponent<head>()->inNotDieTime());
}

TEST_F(FightHud, AWatchedVideoBuysARelive) {
    play("jumpClassicMode");
    run("wait 3");  // the stand-in's video has loaded by now
    // Asked before the offer is opened, so a relive that is not available fails here and not at a
    // missing button later.
    ASSERT_TRUE(FightManager::_instance->get()->checkCanRelive());
    FightManager::_instance->get()->startReliveCountDown();
    run("wait 0.1");
    run("tap clickLookVideoButton");
    run("wait 6");
    EXPECT_TRUE(FightManager::bPlayerStopMoveFlag) << "the offer waits for the video";
    ASSERT_TRUE(has(run("state")["buttons"], "closeAdvert"));
    // Closing the advert is what grants the relive: the player was still held just before this tap
    // and is free just after it.
    run("tap closeAdvert");
    run("wait 0.2");
    EXPECT_FALSE(FightManager::bPlayerStopMoveFlag);
    // The video relive is counted as one used chance, and the match goes on in the same scene
    // instead of moving to the result screen.
    EXPECT_EQ(FightManager::iUsedReliveChance, 1);
    EXPECT_EQ(run("state")["scene"], "fight");
}

}  // namespace
