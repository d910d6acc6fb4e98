// The merge game as a new player meets it, through the real menu, scenes and input: the tutorial
// from the first purchase to the first plane called home, then swapping, the bin, gift boxes, the
// shop, the exchange, an airline level, speed x2 and a level bonus; the same planes after quitting;
// and, an hour later on the wall clock, what the runway earned meanwhile.
#include "merge_game.hpp"

#include "engine/ui/label.hpp"
#include "modes/merge/fly_plane.hpp"
#include "modes/merge/speed_button.hpp"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using nlohmann::json;
using Quintale::Utils;
using testing_support::MergeGame;

constexpr double kMorning = 1893484800;  // a wall-clock start, seconds since 1970

struct MergeRoad : MergeGame {
    app::Settings settings = [this] {
        app::Settings s = offline(31);
        s.clock = kMorning;
        return s;
    }();

    static glm::vec2 screenOf(glm::vec3 world) {
        // The merge scene's camera shows 7.2 x 12.8 units on 720 x 1280 pixels, centred.
        return {360 + world.x * 100, 640 - world.y * 100};
    }
    // A finger from one point of the screen to another, in a few moves.
    void drag(glm::vec2 from, glm::vec2 to) {
        const auto at = [](glm::vec2 p) { return fmt::format("{} {}", p.x / 720, p.y / 1280); };
        ASSERT_TRUE(ok("press " + at(from)));
        for (int i = 1; i <= 4; ++i) ASSERT_TRUE(ok("move " + at(from + (to - from) * (i / 4.0f))));
        ASSERT_TRUE(ok("release"));
    }
    void tapAt(glm::vec2 p) { drag(p, p); }
    // Opens a panel; an interstitial may come with it, and the player closes that first.
    void open(const std::string& button) {
        ASSERT_TRUE(ok("tap " + button));
        run("wait 0.3");
        if (has(run("state")["buttons"], "closeAdvert")) {
            ASSERT_TRUE(ok("tap closeAdvert"));
        }
        run("wait 0.3");
    }
    std::vector<std::string> arrows() {
        std::vector<std::string> names;
        const json shown = run("objects Guide");
        for (const json& o : shown["objects"]) names.push_back(o["name"]);
        return names;
    }
    // Merges the first two planes of one level, as a finger would.
    bool mergeAPair() {
        for (int i = 0; i < static_cast<int>(grid().places.size()); ++i)
            for (int j = i + 1; j < static_cast<int>(grid().places.size()); ++j) {
                Plane1 *a = planeAt(i), *b = planeAt(j);
                if (a && b && a->level == b->level && !a->flying && !b->flying && a->level < 12) {
                    drag(screenOf(place(i).transform().position()),
                         screenOf(place(j).transform().position()));
                    run("wait 0.7");
                    if (has(run("state")["buttons"], "CloseMergePlane")) run("tap CloseMergePlane");
                    return true;
                }
            }
        return false;
    }
    void shot(const std::string& name) {
        if (const char* d = std::getenv("BRACKENLOOP_SHOTS"))
            run("shot " + std::string(d) + "/" + name + ".png");
    }
};

TEST_F(MergeRoad, ANewPlayerFromTheMenuToTheOfflineEarnings) {
    enterMerge(settings);
    run("wait 0.6");
    EXPECT_EQ(arrows(), std::vector<std::string>{"buyGuide"});
    shot("merge_first");

    // Buying.
    ASSERT_TRUE(ok("tap OnBuyClick"));
    ASSERT_TRUE(ok("tap OnBuyClick"));
    run("wait 1.2");
    EXPECT_EQ(levels(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(arrows(), std::vector<std::string>{"mergeGuide"});
    shot("merge_tutorial_merge");

    // Merging: the new plane's panel greets level 2.
    drag(screenOf(place(0).transform().position()), screenOf(place(1).transform().position()));
    run("wait 0.8");
    EXPECT_EQ(levels(), (std::vector<int>{0, 2, 0, 0}));
    shot("merge_new_plane");
    ASSERT_TRUE(ok("tap CloseMergePlane"));
    run("wait 1.2");
    EXPECT_EQ(arrows(), std::vector<std::string>{"startGuide"});

    // Flying: dropped on the runway it takes off and the rate shows.
    drag(screenOf(place(1).transform().position()), screenOf(runway().transform().position()));
    run("wait 0.2");
    EXPECT_TRUE(planeAt(1)->flying);
    EXPECT_EQ(run("objects FlyPlane")["objects"].size(), 1u);
    EXPECT_NE(runway().earningPerSecTxt->text(), "0 /Per second");
    run("wait 3.2");
    EXPECT_EQ(arrows(), std::vector<std::string>{"returnGuide"});
    shot("merge_flying");

    // Calling back: a tap on the faded plane brings its double home and ends the tutorial.
    tapAt(screenOf(place(1).transform().position()));
    for (int i = 0; i < 30 && !run("objects FlyPlane")["objects"].empty(); ++i) run("wait 0.1");
    EXPECT_FALSE(planeAt(1)->flying);
    EXPECT_TRUE(Utils::IsGuideDone());
    EXPECT_TRUE(arrows().empty());

    // Swapping a level 1 with the level 2.
    ASSERT_TRUE(ok("tap OnBuyClick"));
    EXPECT_EQ(levels(), (std::vector<int>{1, 2, 0, 0}));
    drag(screenOf(place(0).transform().position()), screenOf(place(1).transform().position()));
    run("wait 1");
    EXPECT_EQ(levels(), (std::vector<int>{2, 1, 0, 0}));

    // The bin buys a plane back for half its price.
    const float beforeBin = coins();
    drag(screenOf(place(1).transform().position()), screenOf(home().deleteBin->transform().position()));
    run("wait 0.3");
    EXPECT_EQ(levels(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_GT(coins(), beforeBin);

    // The shop sells gift boxes that open once it closes.
    open("ShowShopDialog");
    shot("merge_shop");
    ASSERT_TRUE(ok("tap BuyPlaneClick0"));
    EXPECT_TRUE(place(1).GetBox());
    ASSERT_TRUE(ok("tap CloseShop"));
    run("wait 3.8");
    EXPECT_EQ(levels(), (std::vector<int>{2, 1, 0, 0}));

    // The exchange turns coins into speed; the airline level is bought with it. The coins come
    // from the test, as they would from a long afternoon of flying.
    CurrencyController::CreditBalance(0, 250000);
    open("ShowExchangeDialog");
    ASSERT_TRUE(ok("tap input"));
    run("key Backspace down");
    run("key Backspace up");
    ASSERT_TRUE(ok("type 20"));
    run("wait 0.1");
    EXPECT_TRUE(has(run("state")["texts"], "200000"));
    shot("merge_exchange");
    ASSERT_TRUE(ok("tap ExchangeClick"));
    run("wait 0.3");
    EXPECT_FLOAT_EQ(CurrencyController::GetBalance(1), 20);
    open("ShowShopDialog");
    ASSERT_TRUE(ok("tap airlinesTab"));
    run("wait 0.2");
    ASSERT_TRUE(ok("tap BuyAirline2"));
    run("wait 0.2");
    EXPECT_EQ(Utils::GetUnlockedAirline(), 2);
    EXPECT_TRUE(has(run("state")["texts"], "OWNED"));
    shot("merge_airlines");
    ASSERT_TRUE(ok("tap CloseShop"));

    // Speed x2 for the newcomer's three rubies.
    open("ShowSpeedX2Dialog");
    ASSERT_TRUE(ok("tap BuySpeedX2"));
    run("wait 0.2");
    EXPECT_TRUE(Utils::IsSpeedX2());
    shot("merge_speed");
    ASSERT_TRUE(ok("tap CloseDialog"));
    run("wait 0.3");
    EXPECT_EQ(home().slotManager->speedBtn->showTime, true);

    // Merging on until the first level-up, whose bonus adds a place and a runway slot.
    for (int round = 0; round < 40 && Utils::GetPlayerLevel() < 2; ++round) {
        if (!mergeAPair()) {
            ASSERT_TRUE(ok("tap OnBuyClick"));
        }
        run("wait 0.1");
    }
    run("wait 0.6");
    ASSERT_TRUE(has(run("state")["buttons"], "ClaimClick")) << run("state").dump();
    shot("merge_level_bonus");
    ASSERT_TRUE(ok("tap ClaimClick"));
    run("wait 0.3");
    EXPECT_EQ(grid().places.size(), 5u);
    EXPECT_EQ(runway().listSlot.size(), 3u);
    open("ShowCareerDialog");
    EXPECT_TRUE(has(run("state")["texts"], "Level 2"));
    shot("merge_career");
    ASSERT_TRUE(ok("tap CloseDialog"));
    run("wait 0.3");

    // One plane up, then the player leaves; the same planes are there when they come back.
    Plane1* flier = nullptr;
    for (int i = 0; i < 5 && !flier; ++i) flier = planeAt(i);
    ASSERT_TRUE(flier);
    drop(*flier, runway().transform().position());
    run("wait 0.2");
    const std::vector<int> field = levels();
    shot("merge_field");
    settings.clock = kMorning + 7200;
    enterMerge(settings, true);
    run("wait 0.2");
    EXPECT_EQ(levels(), field);

    // An hour later by the wall clock: the offer of what the runway earned meanwhile.
    settings.clock = kMorning + 7200 + 3600;
    enterMerge(settings, true);
    run("wait 1.5");
    EXPECT_TRUE(has(run("state")["buttons"], "OfflineClaimClick")) << run("state").dump();
    shot("merge_offline");
    const float before = coins();
    ASSERT_TRUE(ok("tap OfflineClaimClick"));
    EXPECT_GT(coins(), before);

    // The back key closes an open panel first, then leads back to the menu.
    open("ShowSpeedX2Dialog");
    ASSERT_TRUE(ok("key Escape down"));
    ASSERT_TRUE(ok("key Escape up"));
    run("wait 0.3");
    EXPECT_FALSE(has(run("state")["buttons"], "BuySpeedX2"));
    EXPECT_EQ(run("state")["scene"], "mergeScene");
    ASSERT_TRUE(ok("key Escape down"));
    ASSERT_TRUE(ok("key Escape up"));
    run("wait 0.8");
    EXPECT_EQ(run("state")["scene"], "main");
    EXPECT_TRUE(run("state")["errors"].empty()) << run("state")["errors"].dump();
}

}  // namespace
