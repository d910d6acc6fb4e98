/*
 * Checks the one-line notice in two ways: the pure functions that cut the text and place it on the
 * screen, and a live line on the overlay that is timed and then drawn into a recording painter.
 */
#include "config/status_line.hpp"

#include "services_fixture.hpp"

#include <string>

namespace {

using StatusLineShown = testing_support::ServicesFixture;

std::string repeat(std::string_view piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

TEST(StatusLineText, LongNoticesAreCutByCharactersAndMarked) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string fifty = repeat("a", 50);
    // The limit is fifty characters, and a text of exactly fifty is already marked: 49 pass
    // unchanged, 50 gain the dots. In the Arabic case five letters and a space leave room for 44
    // more.
    const Case cases[] = {
        {repeat("a", 49), repeat("a", 49)},
        {fifty, fifty + "......"},
        {repeat("b", 120), repeat("b", 50) + "......"},
        // Two and three bytes a character: cut after the fiftieth character, not the fiftieth byte.
        {repeat("é", 60), repeat("é", 50) + "......"},
        {repeat("蛇", 49) + "尾", repeat("蛇", 49) + "尾......"},
        {"مرحبا " + repeat("ب", 60), "مرحبا " + repeat("ب", 44) + "......"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StatusLine::cut(c.text), c.shown) << c.text;
}

TEST(StatusLineText, SizeAndPlaceFollowTheScreen) {
    // The size is 4% of the height, cut to a whole number: 43.2 gives 43 and 51.2 gives 51. The
    // line is a twentieth of the height, one such step from the top, and takes the middle 40% of
    // the width.
    EXPECT_EQ(StatusLine::fontSize({1920, 1080}), 43);
    const engine::Rect r = StatusLine::lineRect({1920, 1080});
    EXPECT_FLOAT_EQ(r.h, 54);
    EXPECT_FLOAT_EQ(r.y, 54);
    EXPECT_FLOAT_EQ(r.x, 576);
    EXPECT_FLOAT_EQ(r.w, 768);
    EXPECT_EQ(StatusLine::fontSize({720, 1280}), 51);
}

TEST_F(StatusLineShown, ANoticeShowsForFiveSecondsAndANewOneReplacesItAtOnce) {
    StatusLine& line = StatusLine::ensure(ui.overlay());
    EXPECT_EQ(&StatusLine::ensure(ui.overlay()), &line);
    frame();
    auto shown = [&] {
        auto texts = ui.shownTexts();
        return texts.empty() ? std::string() : texts.back();
    };
    EXPECT_EQ(shown(), "");  // the empty notice of the start shows nothing

    StatusLine::info("Connecting");
    frame();
    EXPECT_EQ(shown(), "Connecting");
    // Two seconds of the first notice are used up before the second comes. At 4.8 seconds more,
    // 6.8 have passed since the first, so the text still showing proves that the time starts anew.
    seconds(2);
    StatusLine::err("Not enough rubies!");
    frame();
    EXPECT_EQ(shown(), "Not enough rubies!");
    seconds(4.8f);
    EXPECT_EQ(shown(), "Not enough rubies!");
    seconds(0.3f);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(StatusLine::showing());

    // Drawn over the scene, a backdrop and then the text, at the notice's place.
    StatusLine::info("Hello");
    frame();
    // Earlier calls are dropped so that the search finds the text of this one draw.
    painter.calls.clear();
    ui.draw(painter);
    const auto* text = painter.find("text", "Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->value, 51);  // 4% of 1280
    EXPECT_FLOAT_EQ(text->rect.center().x, 360);
    EXPECT_FLOAT_EQ(text->rect.center().y, 64 + 32);
    // The text must not be the first call, or there would be no element before it to look at.
    ASSERT_GE(text - painter.calls.data(), 1);
    EXPECT_EQ((text - 1)->what, "box");
}

}  // namespace
