// The merge game in its real scene: buying, the drop rules, merging, the save and its loading,
// the runway's laps, offline pay, the exchange and the level bonus, with each fault mended so far.
#include "merge_game.hpp"

#include "config/player_prefs.hpp"
#include "config/status_line.hpp"
#include "config/utils.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/storage.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/merge/config_controller.hpp"
#include "modes/merge/exchange_speed_dialog.hpp"
#include "modes/merge/fly_plane.hpp"
#include "modes/merge/game_master.hpp"
#include "modes/merge/level_up_bonus.hpp"
#include "modes/merge/merge_plane.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/music.hpp"
#include "modes/merge/offline_earning.hpp"
#include "modes/merge/panel.hpp"
#include "modes/merge/player_level.hpp"
#include "modes/merge/run_slot.hpp"
#include "modes/merge/save_object.hpp"
#include "modes/merge/shop_items.hpp"
#include "modes/merge/speed_button.hpp"
#include "modes/merge/speed_x2_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

namespace {

using nlohmann::json;
using Quintale::Utils;
using testing_support::MergeGame;

struct MergeScene : MergeGame {};

// What a save holds, read back.
SaveObject saved() {
    std::string error;
    int skipped = 0;
    return SaveObject::fromJson(Utils::GetSavedPlanes(), error, skipped).value_or(SaveObject{});
}

TEST_F(MergeScene, AFirstStartHasFourPlacesTwoSlotsAndTheBuyArrow) {
    enterMerge();
    EXPECT_EQ(grid().places.size(), 4u);
    EXPECT_EQ(runway().listSlot.size(), 2u);
    EXPECT_FLOAT_EQ(coins(), 5000);
    EXPECT_EQ(home().buyPrice->text(), "50");
    EXPECT_EQ(runway().earningPerSecTxt->text(), "0 /Per second");
    run("wait 0.6");
    const auto arrows = run("objects Guide")["objects"];
    ASSERT_EQ(arrows.size(), 1u) << arrows.dump();
    EXPECT_EQ(arrows[0]["name"], "buyGuide");

    // Twelve levels, each earning more on the runway than the two planes it is made of.
    ASSERT_EQ(home().planePrefabs.size(), 12u);
    for (std::size_t i = 1; i < home().planePrefabs.size(); ++i) {
        const Plane1& parent = *home().planePrefabs[i - 1]->getComponent<Plane1>();
        const Plane1& merged = *home().planePrefabs[i]->getComponent<Plane1>();
        EXPECT_EQ(merged.level, static_cast<int>(i) + 1);
        EXPECT_GT(merged.GetEarningPerSecond(), 2 * parent.GetEarningPerSecond()) << merged.level;
        EXPECT_GT(merged.earnings, 2 * parent.earnings) << merged.level;
    }
}

// Twelve places at the grid's largest, one plane of every level, each with a picture of its own.
TEST_F(MergeScene, EveryLevelHasItsOwnPictureAndTwelvePlacesFitTheField) {
    startGame(offline(12));
    Utils::SetNumOfPlaces(12);
    SaveObject all;
    for (int level = 1; level <= 12; ++level) all.listPlanes.push_back({level, false, level - 1});
    Utils::SetSavedPlanes(all.toJson());
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    run("wait 0.5");
    const json planes = run("objects Plane")["objects"];
    ASSERT_EQ(planes.size(), 12u);
    std::set<std::string> pictures;
    for (int i = 0; i < 12; ++i) {
        const std::string sprite =
            planeAt(i)->gameObject().getComponentInChildren<engine::SpriteRenderer>()->sprite;
        EXPECT_TRUE(
            std::filesystem::exists(std::string(BRACKENLOOP_SOURCE_ASSETS) + "/sprites/" + sprite + ".svg"))
            << sprite;
        pictures.insert(sprite);
    }
    EXPECT_EQ(pictures.size(), 12u);
    // Every place lies inside the road and clear of the runway and the bin.
    for (const json& p : planes) {
        const float x = p["position"][0], y = p["position"][1];
        EXPECT_LT(std::abs(x), 2.2f);
        EXPECT_GT(y, runway().transform().position().y + 1.0f);
        EXPECT_LT(y, 3.4f);
    }
    if (const char* d = std::getenv("BRACKENLOOP_SHOTS"))
        run("shot " + std::string(d) + "/merge_all_levels.png");
}

// Every picture the scene and its templates name is drawn from a file of ours, its two music
// loops have recipes, and the controller's base did its start-up duties.
TEST_F(MergeScene, EverythingTheSceneNamesIsThere) {
    enterMerge();
    const std::string assets = BRACKENLOOP_SOURCE_ASSETS;
    const auto sprite = [&](const std::string& name) {
        EXPECT_TRUE(name.empty() || std::filesystem::exists(assets + "/sprites/" + name + ".svg")) << name;
    };
    int named = 0;
    for (engine::Scene* scene :
         {engine::Runtime::current().activeScene(), &engine::Runtime::current().persistentScene()})
        for (const auto& o : scene->objects()) {
            for (auto* r : o->getComponents<engine::SpriteRenderer>()) sprite(r->sprite), ++named;
            for (auto* i : o->getComponents<engine::Image>()) sprite(i->sprite), ++named;
            for (auto* slot : o->getComponents<RunSlot>())
                for (const auto& n : slot->full) sprite(n);
            for (auto* item : o->getComponents<PlaneItem>())
                for (const auto& n : {item->activePlane, item->inactivePlane, item->greenBtn, item->lockBtn})
                    sprite(n);
        }
    EXPECT_GT(named, 100);
    for (const char* loop : {"music_merge", "music_merge_fast"})
        EXPECT_TRUE(std::filesystem::exists(assets + "/sounds/" + loop + ".recipe")) << loop;
    EXPECT_TRUE(CPlayerPrefs::_useRijndael.get());
    EXPECT_EQ(home().numofEnterScene, 1);
    EXPECT_EQ(ConfigController::Config().androidPackageID, CUtils::androidPackageID.get());
    EXPECT_TRUE(GameMaster::instance->get());
    EXPECT_TRUE(Music::instance->get());
}

TEST_F(MergeScene, BuyingTestsTheMoneyBeforeThePlaceAndPaysTheStoredPrice) {
    enterMerge();
    // A balance equal to the price buys.
    CurrencyController::SetBalance(0, 50);
    home().OnBuyClick();
    EXPECT_EQ(levels(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(coins(), 0);
    EXPECT_EQ(Utils::GetPlanePrice(0), 53);
    // Too poor and no room: the money is what the player hears of; a failed press still counts
    // towards the tutorial.
    for (int i = 1; i < 4; ++i) spawn(1, i);
    home().OnBuyClick();
    run("wait 0.1");  // the toast has risen
    EXPECT_TRUE(has(run("state")["texts"], "Not enough coins!"));
    EXPECT_EQ(Utils::GetBuyedPlane(), 2);
    CurrencyController::SetBalance(0, 1000);
    home().OnBuyClick();
    EXPECT_TRUE(has(run("state")["texts"], "No more parking place!"));
    EXPECT_FLOAT_EQ(coins(), 1000);
}

TEST_F(MergeScene, ARefusalIsToastedAndStaysOnTheStatusLineForItsFiveSeconds) {
    enterMerge();
    CurrencyController::SetBalance(0, 0);
    ASSERT_TRUE(ok("tap OnBuyClick"));
    run("wait 0.1");
    auto shown = [this] {
        const auto texts = run("state")["texts"];
        return std::count(texts.begin(), texts.end(), "Not enough coins!");
    };
    EXPECT_EQ(shown(), 2) << "on the toast and on the status line";
    EXPECT_EQ(StatusLine::shownText(), "Not enough coins!");
    run("wait 3");  // the toast has gone
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(StatusLine::shownText(), "Not enough coins!");
    // Back on the menu the notice still has its time to run, and then goes.
    ASSERT_TRUE(ok("tap jumpBackMain"));
    for (int i = 0; i < 20 && run("state")["scene"] != "main"; ++i) run("wait 0.1");
    EXPECT_EQ(StatusLine::shownText(), "Not enough coins!");
    run("wait 2");
    EXPECT_EQ(shown(), 0);
}

TEST_F(MergeScene, DropsMoveMergeSwapSellOrGoBack) {
    enterMerge();
    Plane1& a = spawn(1, 0);
    // Onto an empty place: it moves there.
    dropOn(a, 3);
    EXPECT_EQ(levels(), (std::vector<int>{0, 0, 0, 1}));
    // Onto another level: the two swap.
    Plane1& b = spawn(2, 1);
    dropOn(*planeAt(3), 1);
    run("wait 1");
    EXPECT_EQ(levels(), (std::vector<int>{0, 1, 0, 2}));
    // The top level swaps rather than merges.
    spawn(12, 0);
    Plane1& top = spawn(12, 2);
    dropOn(top, 0);
    run("wait 1");
    EXPECT_EQ(levels(), (std::vector<int>{12, 1, 12, 2}));
    // Back near its own place, away from the runway and the bin, it goes home.
    drop(b, place(3).transform().position() + glm::vec3(0.3f, 0.2f, 0));
    EXPECT_EQ(b.transform().position(), place(3).transform().position());
    // Onto the bin: sold for half its stored price, rounded to even.
    Utils::SetPlanePrice(0, 55);
    const float before = coins();
    drop(*planeAt(1), home().deleteBin->transform().position());
    run("wait 0.1");
    EXPECT_FLOAT_EQ(coins() - before, 28);
    EXPECT_EQ(levels(), (std::vector<int>{12, 0, 12, 2}));
}

TEST_F(MergeScene, AMergeHoldsItsPlaceAndIsSavedAtOnce) {
    enterMerge();
    Plane1& a = spawn(3, 0);
    spawn(3, 1);
    Utils::SetUnlockedPlane(3);
    dropOn(a, 1);
    // Within the half second: the target is held, the merging plane cannot be taken up, and the
    // save already holds the merged plane and not the two.
    EXPECT_FALSE(place(1).IsEmpty());
    EXPECT_EQ(grid().GetEmptyPlace(), &place(2));
    CurrencyController::SetBalance(0, 1000);
    home().OnBuyClick();
    EXPECT_EQ(place(2).GetPlane()->level, 1);
    const SaveObject during = saved();
    ASSERT_EQ(during.listPlanes.size(), 2u) << Utils::GetSavedPlanes();
    EXPECT_EQ(during.listPlanes[0].level, 4);
    EXPECT_EQ(during.listPlanes[0].parkingIndex, 1);
    EXPECT_TRUE(a.merging);
    a.OnMouseUp();
    run("wait 0.7");
    EXPECT_EQ(levels(), (std::vector<int>{0, 4, 1, 0}));
    EXPECT_EQ(Utils::GetUnlockedPlane(), 4);
    EXPECT_EQ(Utils::GetEPoint(), 3);
    EXPECT_TRUE(merge_panel::isShown(&home().mergePlane->gameObject()));
}

// Only the new plane waits for the merge's half second: the unlock, its panel and the experience
// come with the drop, so going back to the menu at once loses none of them.
TEST_F(MergeScene, AMergeUnlocksAndPaysItsExperienceAtTheDrop) {
    enterMerge();
    Plane1& a = spawn(3, 0);
    spawn(3, 1);
    Utils::SetUnlockedPlane(3);
    const int points = Utils::GetEPoint();
    dropOn(a, 1);
    EXPECT_EQ(Utils::GetUnlockedPlane(), 4);
    EXPECT_EQ(Utils::GetEPoint(), points + 3);
    EXPECT_TRUE(merge_panel::isShown(&home().mergePlane->gameObject()));
    run("wait 0.7");
    ASSERT_TRUE(ok("tap CloseMergePlane"));
    run("wait 0.5");

    // A level already unlocked, and straight back to the menu.
    Plane1& b = spawn(1, 0);
    spawn(1, 2);
    dropOn(b, 2);
    ASSERT_TRUE(ok("tap jumpBackMain"));
    for (int i = 0; i < 20 && run("state")["scene"] != "main"; ++i) run("wait 0.1");
    ASSERT_EQ(run("state")["scene"], "main");
    EXPECT_EQ(Utils::GetEPoint(), points + 4);
    EXPECT_EQ(Utils::GetUnlockedPlane(), 4);
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    for (int i = 0; i < 20 && run("state")["scene"] != "mergeScene"; ++i) run("wait 0.1");
    run("wait 0.7");
    EXPECT_EQ(levels(), (std::vector<int>{0, 4, 2, 0}));
}

TEST_F(MergeScene, DropsOntoABoxOrAFlyingPlaneGoBackAndTheRunwayCountsItsPlanes) {
    enterMerge();
    Plane1& a = spawn(1, 0);
    Plane1& b = spawn(1, 1);
    home().SpawnABox(0, place(2));
    dropOn(a, 2);
    EXPECT_EQ(a.transform().position(), place(0).transform().position());
    drop(b, runway().transform().position());
    EXPECT_TRUE(b.flying);
    EXPECT_EQ(runway().numRun, 1);
    EXPECT_EQ(runway().EarningPerSec(), b.GetEarningPerSecond());
    dropOn(a, 1);
    EXPECT_EQ(levels(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_TRUE(saved().listPlanes[1].flying);
    // A tap on the flying plane calls its double home and takes its rate off at once.
    b.OnMouseUp();
    EXPECT_EQ(runway().numRun, 0);
    EXPECT_EQ(runway().EarningPerSec(), 0);
    for (int i = 0; i < 40 && b.flying; ++i) run("wait 0.1");
    EXPECT_FALSE(b.flying);
    EXPECT_FALSE(saved().listPlanes[1].flying);
}

TEST_F(MergeScene, ABoxOpensOnceWhetherTappedOrLeftToOpenItself) {
    enterMerge();
    GiftBox& box = *home().SpawnABox(2, place(0));
    box.StartAutoOpen();
    box.Open();
    box.Open();
    run("wait 4");
    EXPECT_EQ(levels(), (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(run("objects Plane")["objects"].size(), 1u);
}

TEST_F(MergeScene, SpeedX2StacksRunsOnTheWallClockAndEnds) {
    app::Settings settings = offline(8);
    settings.clock = 1893484800;
    enterMerge(settings);
    CurrencyController::SetBalance(2, 6);
    ASSERT_TRUE(ok("tap ShowSpeedX2Dialog"));
    run("wait 0.3");
    if (has(run("state")["buttons"], "closeAdvert")) run("tap closeAdvert");
    home().speedX2Dialog->BuySpeedX2();
    run("wait 100");
    home().speedX2Dialog->BuySpeedX2();
    // 20 s were left: now 140.
    EXPECT_NEAR(SpeedButton::Remaining(), 140, 0.5);
    run("wait 0.2");
    EXPECT_TRUE(runway().speedBtn->showTime);
    EXPECT_FALSE(runway().speedBtn->speedIcon->activeSelf());
    EXPECT_EQ(Music::instance->get()->currentType, Music::Type::SpeedX2);
    home().speedX2Dialog->BuySpeedX2();
    run("wait 0.1");
    EXPECT_TRUE(has(run("state")["texts"], "Not enough rubies!"));
    run("wait 141");
    EXPECT_FALSE(Utils::IsSpeedX2());
    EXPECT_FALSE(runway().speedBtn->showTime);
    EXPECT_TRUE(runway().speedBtn->speedIcon->activeSelf());
    EXPECT_EQ(Music::instance->get()->currentType, Music::Type::MainMusic);
}

// Each lap pays once, whether the double crawls round the road or crosses it in a few frames.
TEST_F(MergeScene, ALapPaysExactlyOnceAtAnySpeed) {
    enterMerge();
    for (float speed : {3.0f, 40.0f, 400.0f}) {
        Plane1& p = spawn(5, 0);
        p.speed = speed;
        const float before = coins();
        drop(p, runway().transform().position());
        ASSERT_TRUE(p.flyPlane);
        run("wait 20");
        FlyPlane& twin = *p.flyPlane;
        const int paid = twin.lapsStarted - 1 + (twin.getStart ? 0 : 1);
        EXPECT_GT(twin.lapsStarted, 1) << speed;
        EXPECT_FLOAT_EQ(coins() - before, static_cast<float>(paid * p.earnings)) << speed;
        p.OnMouseUp();
        for (int i = 0; i < 40 && p.flying; ++i) run("wait 0.1");
        engine::destroy(p.gameObject());
        run("wait 0.1");
    }
}

TEST_F(MergeScene, OddSavedEntriesAreSkippedAndADamagedSaveIsKeptAside) {
    startGame(offline(5));
    Utils::SetSavedPlanes(
        R"({"listPlanes":[{"level":2,"flying":false,"parkingIndex":0},{"level":0,"flying":false,"parkingIndex":1},)"
        R"({"level":13,"flying":false,"parkingIndex":2},{"level":3,"flying":false,"parkingIndex":5},)"
        R"({"level":4,"flying":false,"parkingIndex":0},{"level":5,"flying":false,"parkingIndex":3}],)"
        R"("listBoxes":[{"planeLevel":1,"parkingIndex":3},{"planeLevel":2,"parkingIndex":1}]})");
    std::vector<std::string> lines;
    const int listener =
        engine::Log::addListener([&lines](const engine::LogEntry& e) { lines.push_back(e.message); });
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    run("wait 0.5");
    EXPECT_EQ(levels(), (std::vector<int>{2, 0, 0, 5}));
    EXPECT_TRUE(place(1).GetBox());
    const auto skipped = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("skipped") != std::string::npos;
    });
    EXPECT_EQ(skipped, 5);

    // A save that is no JSON: reported, kept under a key of its own, and the game goes on empty.
    lines.clear();
    Utils::SetSavedPlanes("{\"listPlanes\":[{\"level\":2,");
    ASSERT_TRUE(ok("tap jumpBackMain"));
    run("wait 0.6");
    Utils::SetSavedPlanes("{\"listPlanes\":[{\"level\":2,");
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    run("wait 0.5");
    engine::Log::removeListener(listener);
    EXPECT_EQ(levels(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(run("state")["errors"].empty());
    bool keptAside = false;
    for (const std::string& key : engine::Storage::current().preferences().keys())
        if (key.find("saved_list_planes_unreadable") != std::string::npos) keptAside = true;
    EXPECT_TRUE(keptAside);
}

TEST_F(MergeScene, OfflineEarningsForOneAbsenceAreClaimedOnce) {
    startGame(offline(6));
    Utils::SetSavedPlanes(R"({"listPlanes":[{"level":4,"flying":true,"parkingIndex":0}],"listBoxes":[]})");
    CUtils::SetActionTime(Utils::kOfflineEarning, CUtils::GetCurrentTime() - 3600);
    ASSERT_TRUE(ok("tap jumpMergeModeButton"));
    run("wait 1.2");
    OfflineEarning& panel = *home().offEarning;
    ASSERT_TRUE(merge_panel::isShown(&panel.gameObject()));
    const int rate = runway().EarningPerSec();
    EXPECT_GE(rate, 1);
    const int offered = merge_rules::offlineEarning(25, 3600, rate);
    EXPECT_EQ(panel.value, offered);
    const float before = coins();
    panel.ClaimClick();
    panel.ClaimClick();
    EXPECT_FLOAT_EQ(coins() - before, static_cast<float>(offered));
    // The same absence is not offered again, not even after a restart that never said goodbye.
    home().CheckAndShowOfflineEarning();
    run("wait 0.3");
    EXPECT_FALSE(merge_panel::isShown(&panel.gameObject()));
    EXPECT_LT(CUtils::GetCurrentTime() - CUtils::GetActionTime(Utils::kOfflineEarning), 5);
}

TEST_F(MergeScene, TheExchangeCountsAnythingButAnIntegerAsNothing) {
    enterMerge();
    ASSERT_TRUE(ok("tap ShowExchangeDialog"));
    ExchangeSpeedDialog& dialog = *home().exchangeDialog;
    EXPECT_EQ(dialog.valueTxt->text(), "10000");
    const float speed = CurrencyController::GetBalance(1);
    for (const char* text : {"abc", "99999999999", "1.5"}) {
        dialog.amountInput->setText(text);
        dialog.OnValueChanged();
        EXPECT_EQ(dialog.valueTxt->text(), "0") << text;
        dialog.ExchangeClick();
        EXPECT_FLOAT_EQ(CurrencyController::GetBalance(1), speed) << text;
    }
    // Exchanging nothing costs nothing and closes the panel, as an exchange does.
    run("wait 0.5");
    EXPECT_FALSE(merge_panel::isShown(&dialog.gameObject()));
    dialog.amountInput->setText("-3");
    dialog.OnValueChanged();
    EXPECT_EQ(dialog.amountInput->text(), "3");
    EXPECT_EQ(dialog.valueTxt->text(), "30000");
    dialog.ExchangeClick();
    run("wait 0.1");
    EXPECT_TRUE(has(run("state")["texts"], "Not enough coins!"));
}

TEST_F(MergeScene, ALevelUpOffersItsBonusAndClaimingAddsAPlaceAndASlot) {
    enterMerge();
    PlayerLevel& level = *home().playerLevel;
    level.UpdateProgress(9);
    EXPECT_EQ(Utils::GetPlayerLevel(), 1);
    level.UpdateProgress(3);
    EXPECT_EQ(Utils::GetPlayerLevel(), 2);
    EXPECT_EQ(Utils::GetEPoint(), 2);
    EXPECT_EQ(Utils::GetPassLevelPoint(), 20);
    EXPECT_FLOAT_EQ(level.levelProgress->sizeDelta.x, 2.0f / 20.0f * level.fullSize.x);
    run("wait 0.2");
    ASSERT_TRUE(ok("tap ClaimClick"));
    run("wait 0.3");
    EXPECT_EQ(grid().places.size(), 5u);
    EXPECT_EQ(runway().listSlot.size(), 3u);
    EXPECT_EQ(Utils::GetNumOfPlaces(), 5);
    EXPECT_EQ(Utils::GetNumOfSlot(), 3);
    // The threshold stops at the top instead of wrapping.
    Utils::SetPassLevelPoint(2000000000);
    level.UpdateProgress(2000000000);
    EXPECT_EQ(Utils::GetPassLevelPoint(), std::numeric_limits<int>::max());
    EXPECT_GE(Utils::GetEPoint(), 0);
}

TEST_F(MergeScene, TheFreeButtonSaysOnceWhatCameOfIt) {
    auto count = [this](const std::string& text) {
        const json texts = run("state")["texts"];
        return std::count(texts.begin(), texts.end(), text);
    };
    app::Settings settings = offline(11);
    settings.adverts = app::AdvertMode::None;
    enterMerge(settings);
    const float before = CurrencyController::GetBalance(2);
    ASSERT_TRUE(ok("tap RewardedVideoButton"));
    run("wait 0.2");
    EXPECT_EQ(count("No video right now. Try again later."), 2)
        << "the tap is answered once, on the toast and on the status line";
    EXPECT_EQ(CurrencyController::GetBalance(2), before);

    settings.adverts = app::AdvertMode::House;
    enterMerge(settings);
    run("wait 3");  // the stand-in's video has loaded by now
    if (has(run("state")["buttons"], "closeAdvert")) {
        ASSERT_TRUE(ok("tap closeAdvert"));
    }
    const float rubies = CurrencyController::GetBalance(2);
    ASSERT_TRUE(ok("tap RewardedVideoButton"));
    run("wait 6");
    ASSERT_TRUE(ok("tap closeAdvert"));
    run("wait 0.3");
    EXPECT_EQ(CurrencyController::GetBalance(2), rubies + 3);
    EXPECT_EQ(count("You got 3 free rubies"), 2) << "once on the toast and once at the top";
}

}  // namespace
