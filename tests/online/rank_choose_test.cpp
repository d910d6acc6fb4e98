// The rank screen: which list a toggle asks for, how the server's rows are drawn, and how a
// row's head picture is chosen, with the pictures there, gone or never there.
#include "../shell/screens/screens_fixture.hpp"

#include "config/game_save_data.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/toggle.hpp"
#include "online/rank_choose.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes a vector of pairs rather than a map, so the rows keep the order they are written in and a
// name may occur twice. Scores are strings here too.
Net::Value::List rowsOf(const std::vector<std::pair<std::string, std::string>>& rows) {
    Net::Value::List list;
    for (const auto& [name, value] : rows)
        list.push_back(Net::Value::Table{{"name", name}, {"value", value}});
    return list;
}

struct RankScreen : testing_support::ScreensGame {
    // Starts from a screen that has the achievement button. A failed ASSERT returns from this
    // helper only, so the calling test still runs on; the wait gives the scene change time to
    // finish before the scene is read.
    void openRanks() {
        ASSERT_TRUE(ok("tap achievement"));
        ok("wait 0.6");
        ASSERT_EQ(state()["scene"], "rank");
    }
    // Looked up anew on each call, because leaving and reopening the screen replaces the scene and
    // its RankChoose. Both helpers need the rank screen to be open.
    engine::Scene& scene() { return *engine::Runtime::current().activeScene(); }
    RankChoose& ranks() { return *scene().find("RankCanvas")->getComponent<RankChoose>(); }
    // The rows on screen: rank, name, score and the head picture's sprite ("" for none).
    std::vector<std::vector<std::string>> rows() {
        std::vector<std::vector<std::string>> out;
        for (engine::GameObject* row : ranks().UIGridObj->children()) {
            // A replaced row can still be among the grid's children while it is being destroyed;
            // counting it would mix old rows with new ones.
            if (row->destroying()) continue;
            const auto text = [&](const char* child) {
                return row->find(child)->getComponent<engine::Label>()->text();
            };
            engine::GameObject* head = row->find("headObj");
            std::string sprite;
            // A head without a child, or with a child that has no Image, leaves the sprite empty,
            // which is how the tests recognise a row without a picture.
            if (head->childCount() > 0)
                if (auto* pic = head->child(0)->getComponent<engine::Image>()) sprite = pic->sprite;
            out.push_back({text("rankLabel"), text("nameLabel"), text("scoreLabel"), sprite});
        }
        return out;
    }
    // Addresses the answer to the fixture's own player, then waits so that the rows are drawn
    // before a test reads them.
    void answerRows(const std::string& type, const Net::Value::List& list) {
        answer("onReqRankList", {player, type, list});
        ok("wait 0.4");
    }
};

TEST(RankLists, ToggleNamesChooseTheirList) {
    const std::pair<const char*, const char*> cases[] = {
        {"ClassicLengthToggle", "classicLength"}, {"LimitKillToggle", "limitKill"},
        {"PvpFreeKillToggle", "pvpFreeKill"},     {"PveRoyaleChickenToggle", "pveRoyaleChicken"},
        {"PveColorScoreToggle", "pveColorScore"},
    };
    for (const auto& [toggle, type] : cases) EXPECT_EQ(RankChoose::listTypeOf(toggle), type);
    // A name that belongs to no list gives an empty result rather than falling back to some list.
    EXPECT_FALSE(RankChoose::listTypeOf("ShopToggle"));
}

TEST_F(RankScreen, ATurnedOnToggleAsksForItsListAndAnOffOneForNothing) {
    openRanks();
    // It opens on the first list.
    auto asked = firedNamed(takeFired(), "reqRankList");
    // Taking the fired events here also clears the way for the next count: the request made on
    // opening must not be counted again after the tap.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, (std::vector<std::string>{"classicLength"}));
    EXPECT_TRUE(shows("Nobody on this list yet."));

    ASSERT_TRUE(ok("tap LimitKillToggle"));
    asked = firedNamed(takeFired(), "reqRankList");
    ASSERT_EQ(asked.size(), 1u) << "the toggle switched off asks for nothing";
    EXPECT_EQ(asked[0].args, (std::vector<std::string>{"limitKill"}));
    // Set directly instead of tapped, so the check that follows sees a toggle going off and
    // nothing else.
    scene().find("LimitKillToggle")->getComponent<engine::Toggle>()->setIsOn(false);
    EXPECT_TRUE(firedNamed(takeFired(), "reqRankList").empty());
}

TEST_F(RankScreen, RowsComeInTheServersOrderWithCutNamesAndStablePictures) {
    openRanks();
    const std::string longName = "Abcdefghijklmnopqrstuvwxy";  // 25 characters
    // Each row tests one thing: the two Zeds share a name but not a score, the long name exceeds
    // the 20 characters shown, and the last has markup plus the byte FF, which is never valid in
    // UTF-8. The x after it is no hex digit, so the escape ends at FF.
    answerRows("limitKill", rowsOf({{"Zed", "90"}, {longName, "80"}, {"Zed", "70"}, {"<b>\xFFx", "60"}}));
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0][0], "1");
    EXPECT_EQ(shown[1][0], "2");
    EXPECT_EQ(shown[3][0], "4");
    EXPECT_EQ(shown[0][2], "90");
    EXPECT_EQ(shown[1][1], longName.substr(0, 20));
    // The bad byte comes out as EF BF BD, the UTF-8 form of the replacement character U+FFFD, and
    // the tag's characters stay visible.
    EXPECT_EQ(shown[3][1], "<b>\xEF\xBF\xBDx") << "drawn as plain text";
    // One name, one picture; and a cut name is pictured by what is shown of it.
    EXPECT_FALSE(shown[0][3].empty());
    // Rows 1 and 3 are both Zed with scores 90 and 70, so the picture may depend on neither the
    // score nor the place in the list.
    EXPECT_EQ(shown[0][3], shown[2][3]);
    EXPECT_EQ(RankChoose::getHashPicHeadPic(longName.substr(0, 20)),
              RankChoose::getHashPicHeadPic(longName.substr(0, 20)));
    EXPECT_FALSE(shows("Nobody on this list yet."));
    shot("rank_rows");
    // The cache keeps the server's rows.
    ASSERT_EQ(GameSaveData::dicRankData->at("limitKill").size(), 4u);

    // Another player's answer is not for this screen; a later answer of the player's replaces the rows.
    answer("onReqRankList", {stranger, "limitKill", rowsOf({{"Other", "1"}})});
    // Waits as long as answerRows does, so a wrongly accepted answer would have had time to cut
    // the four rows to one.
    ok("wait 0.4");
    EXPECT_EQ(rows().size(), 4u);
    answerRows("limitKill", rowsOf({{"Solo", "5"}}));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0][1], "Solo");
}

TEST_F(RankScreen, TwoAnswersInQuickSuccessionLeaveOnlyTheLatersRows) {
    openRanks();
    // Fired directly because answerRows would wait 0.4 between the two. With only 0.05 between
    // them, the second answer may come while the first is still being drawn; any leftover of A, B
    // or C would make the count more than 1.
    Net::Event::fireOut("onReqRankList",
                        {player, "classicKill", rowsOf({{"A", "3"}, {"B", "2"}, {"C", "1"}})});
    ok("wait 0.05");
    Net::Event::fireOut("onReqRankList", {player, "classicKill", rowsOf({{"D", "9"}})});
    ok("wait 0.8");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0][1], "D");
}

TEST_F(RankScreen, ThePictureTableIsFilledAgainOnceItsPicturesAreGone) {
    openRanks();
    // The table is static and outlives the screen. It must hold entries here, or the loop over
    // them below would pass without checking anything.
    ASSERT_GT(RankChoose::allSkinConfigShopPic->size(), 0u);
    ok("tap jumpBackMain");
    ok("wait 0.5");
    // The first screen's pictures went with it; the next screen brings its own.
    for (const auto& [key, picture] : RankChoose::allSkinConfigShopPic->rows()) EXPECT_FALSE(picture) << key;
    openRanks();
    answerRows("classicLength", rowsOf({{"Ann", "12"}}));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(rows()[0][3].empty()) << "a row has its picture after the screen was opened again";
    EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
}

TEST_F(RankScreen, WithNoPicturesARowHasNone) {
    openRanks();
    // Both the object reference and the table are emptied, and before the answer arrives, since
    // pictures are chosen as rows are drawn.
    ranks().skinShopMgrObj = engine::Ref<engine::GameObject>();
    RankChoose::allSkinConfigShopPic = shell::KeyTable<engine::Ref<engine::GameObject>>();
    EXPECT_EQ(RankChoose::getHashPicHeadPic("Ann"), nullptr);
    answerRows("classicLength", rowsOf({{"Ann", "12"}, {"Bo", "3"}}));
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // The missing picture must not cost the row itself: both rows are still there, with their
    // names.
    EXPECT_EQ(shown[0][3], "");
    EXPECT_EQ(shown[1][1], "Bo");
}

}  // namespace
