// The sky course's segment table: every segment there with its row count, and rows read the right
// way round, cell by cell; and the lists that the course generator draws ids from.
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_prefab_config.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Config = SkyModePrefabConfig;

// Each cell becomes one character, picked by its enumerator's value: 0 to 9 as digits, 10 as a, 11
// as b. Five cells of value 1, 5, 4, 4, 1 read "15441". A value past 11 would run off the digits,
// so a new kind of cell needs a new character here.
std::string text(const Config::Row& row) {
    std::string s;
    for (PT c : row) s += "0123456789ab"[static_cast<int>(c)];
    return s;
}

TEST(SkySegments, EverySegmentWithItsRows) {
    const std::map<int, int> rows{{1, 12},  {2, 30},  {3, 39},  {4, 17},  {5, 23},  {6, 16},  {7, 30},
                                  {8, 30},  {9, 57},  {10, 17}, {11, 23}, {12, 33}, {13, 35}, {14, 20},
                                  {15, 43}, {16, 35}, {17, 40}, {18, 22}, {19, 8},  {20, 39}, {21, 30},
                                  {22, 55}, {23, 26}, {24, 17}, {25, 19}, {26, 12}, {999, 6}, {1000, 26}};
    const auto& table = Config::dictConfigData();
    ASSERT_EQ(table.size(), 28u);
    int total = 0;
    for (const auto& [id, segment] : table) {
        // The assertion comes before rows.at(id), which would throw on an unknown id. Together
        // with the equal count of 28 it also proves that the table lacks none of the ids listed
        // above.
        ASSERT_TRUE(rows.count(id)) << id;
        EXPECT_EQ(static_cast<int>(segment.size()), rows.at(id)) << id;
        EXPECT_EQ(Config::rowCount(id), rows.at(id));
        total += static_cast<int>(segment.size());
    }
    EXPECT_EQ(total, 760);
    // An id outside the table gives a null segment and a row count of zero, so callers can tell it
    // apart from a real segment.
    EXPECT_EQ(Config::find(0), nullptr);
    EXPECT_EQ(Config::rowCount(0), 0);
}

TEST(SkySegments, RowsAsWrittenFarEndFirst) {
    struct Case {
        int id;
        int row;  // in stored order, far end first
        const char* cells;
    };
    for (Case c :
         {Case{2, 6, "33333"}, Case{2, 9, "aaaaa"}, Case{3, 1, "11211"}, Case{7, 29, "11111"},
          Case{7, 28, "15441"}, Case{8, 18, "91111"}, Case{16, 33, "41215"}, Case{20, 20, "0a001"},
          Case{22, 52, "12211"}, Case{22, 51, "0aa00"}, Case{1000, 22, "bbbbb"}, Case{1000, 21, "11111"}}) {
        const Config::Segment* s = Config::find(c.id);
        ASSERT_NE(s, nullptr);
        // The row is checked against the segment's size before it is used as an index, so a
        // shortened segment fails here instead of reading past its end.
        ASSERT_LT(c.row, static_cast<int>(s->size()));
        EXPECT_EQ(text((*s)[static_cast<std::size_t>(c.row)]), c.cells) << c.id << " row " << c.row;
    }
}

TEST(SkySegments, CellsAndTheWayTheirObstaclesMove) {
    EXPECT_EQ(Config::statusOf(PT::Obs), ObstacleStatus::Default);
    EXPECT_EQ(Config::statusOf(PT::Ri_Obs), ObstacleStatus::Right);
    EXPECT_EQ(Config::statusOf(PT::Le_Obs), ObstacleStatus::Left);
    EXPECT_EQ(Config::statusOf(PT::Up_Obs), ObstacleStatus::Up);
    EXPECT_EQ(Config::statusOf(PT::R2L_Obs), ObstacleStatus::LoopRightLeft);
    EXPECT_EQ(Config::statusOf(PT::L2R_Obs), ObstacleStatus::LoopLeftRight);
    EXPECT_EQ(Config::statusOf(PT::L5R_Obs), ObstacleStatus::LoopAllLine);
    EXPECT_FALSE(Config::isObstacle(PT::Food));
    EXPECT_FALSE(Config::isObstacle(PT::Jump));
    // The list has 25 ids against 28 segments in the table, so at least three segments are left
    // out of it. Each id must resolve, since find gives null for an unknown one.
    EXPECT_EQ(SkyModeGenerator::arrAllConfig.size(), 25u);
    for (int id : SkyModeGenerator::arrAllConfig) EXPECT_NE(Config::find(id), nullptr) << id;
}

TEST(SkyLevels, LengthOfADrawnLevel) {
    // The length stops growing at 40: level 62 gives 39, level 63 gives 40, and level 200 still
    // gives 40. Spelling out the first pair fixes the element type for the bare braces after it.
    for (auto [level, n] :
         {std::pair{1, 5}, {3, 6}, {10, 10}, {20, 15}, {40, 26}, {62, 39}, {63, 40}, {200, 40}})
        EXPECT_EQ(SkyModeGenerator::getLevelRandLen(level), n) << level;
}

}  // namespace
