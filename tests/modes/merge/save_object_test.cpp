// The saved places are written exactly as the game has always stored them, and a damaged text is
// told apart from entries of the wrong shape.
#include "modes/merge/save_object.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SaveObject, WritesItsFieldsInOrderWithoutSpaces) {
    SaveObject save;
    EXPECT_EQ(save.toJson(), R"({"listPlanes":[],"listBoxes":[]})");
    save.listPlanes.push_back({3, true, 0});
    save.listBoxes.push_back({1, 2});
    const std::string text = save.toJson();
    EXPECT_EQ(
        text,
        R"({"listPlanes":[{"level":3,"flying":true,"parkingIndex":0}],"listBoxes":[{"planeLevel":1,"parkingIndex":2}]})");

    std::string error;
    int skipped = -1;
    const auto back = SaveObject::fromJson(text, error, skipped);
    ASSERT_TRUE(back);
    EXPECT_EQ(skipped, 0);
    ASSERT_EQ(back->listPlanes.size(), 1u);
    EXPECT_EQ(back->listPlanes[0].level, 3);
    EXPECT_TRUE(back->listPlanes[0].flying);
    ASSERT_EQ(back->listBoxes.size(), 1u);
    EXPECT_EQ(back->listBoxes[0].parkingIndex, 2);
}

TEST(SaveObject, ADamagedTextIsRefusedAndOddEntriesAreLeftOut) {
    std::string error;
    int skipped = 0;
    for (const char* broken : {"", "{\"listPlanes\":[", "[1,2]", "not json"}) {
        error.clear();
        EXPECT_FALSE(SaveObject::fromJson(broken, error, skipped)) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
    const auto save = SaveObject::fromJson(
        // A lone half of a surrogate pair in a text costs that character, not the entry.
        R"({"listPlanes":[{"level":2,"flying":false,"parkingIndex":1,"by":"\ud800"},)"
        R"({"level":"x","flying":false,"parkingIndex":0},)"
        R"({"level":1,"parkingIndex":3},{"level":99999999999,"flying":true,"parkingIndex":0}],"listBoxes":[7]})",
        error, skipped);
    ASSERT_TRUE(save);
    EXPECT_EQ(skipped, 4);
    ASSERT_EQ(save->listPlanes.size(), 1u);
    EXPECT_EQ(save->listPlanes[0].parkingIndex, 1);
}

}  // namespace
