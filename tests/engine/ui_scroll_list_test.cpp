#include "ui_fixture.hpp"

#include "engine/ui/scroll_list.hpp"

using namespace engine;
using testing_support::UiFixture;

namespace {

// A list 400 tall at (0, 100) holding ten buttons of 100 with 20 between them and no padding:
// content 1180 tall, so it scrolls up to 780.
struct ScrollListTest : UiFixture {
    ScrollList* list = nullptr;
    std::vector<Button*> rows;
    void SetUp() override {
        GameObject& root = canvas();
        GameObject& o = place(root, "list", 0, 100, 600, 400);
        list = &o.addComponent<ScrollList>();
        list->spacing = 20;
        list->padding = glm::vec4(0);
        for (int i = 0; i < 10; ++i) {
            GameObject& row = createUiObject("row" + std::to_string(i), o);
            row.getComponent<RectTransform>()->sizeDelta.y = 100;
            row.addComponent<Image>("ui/row");
            rows.push_back(&row.addComponent<Button>());
        }
        frame();
    }
};

TEST_F(ScrollListTest, ClipsItsRowsToItsRectangle) {
    painter.calls.clear();
    ui.draw(painter);
    const auto clip =
        std::find_if(painter.calls.begin(), painter.calls.end(), [](auto& c) { return c.what == "clip"; });
    ASSERT_NE(clip, painter.calls.end());
    EXPECT_EQ(clip->rect, (Rect{0, 100, 600, 400}));
    EXPECT_EQ(list->contentHeight(), 1180);

    // Rows 0 to 3 show (row 3 in part, its centre at 510 lies outside); the rest are out of view.
    const auto tappable = ui.tappableControls();
    EXPECT_EQ(tappable, (std::vector<std::string>{"row0", "row1", "row2"}));
    EXPECT_EQ(ui.controlStatus("row5").reason, "is hidden: scrolled out of view");
    // A finger below the list does not reach the rows laid out there.
    auto clicks = counter(*rows[4]);  // laid out at 580 to 680
    tap({300, 600});
    EXPECT_EQ(*clicks, 0);
}

TEST_F(ScrollListTest, ADragScrollsInsteadOfClicking) {
    auto clicks = counter(*rows[1]);
    press({300, 280});  // on row 1
    move({300, 260});
    move({300, 80});  // 200 up
    release({300, 80});
    EXPECT_EQ(*clicks, 0);
    EXPECT_FALSE(rows[1]->pressed());
    EXPECT_FLOAT_EQ(list->scroll(), 200);
    EXPECT_EQ(ui.controlStatus("row3").problem, ControlStatus::Problem::None);

    // A short wobble is still a tap: on row 3, now scrolled to 260 to 360 on screen.
    auto row3 = counter(*rows[3]);
    press({300, 300});
    move({305, 305});
    release({305, 305});
    EXPECT_EQ(*row3, 1);
    EXPECT_FLOAT_EQ(list->scroll(), 200);
}

TEST_F(ScrollListTest, TheWheelScrollsWithinBounds) {
    Input::pointerMove({300, 300});
    Input::wheel(-3);  // down the list
    frame();
    EXPECT_FLOAT_EQ(list->scroll(), 180);
    Input::wheel(-100);
    frame();
    EXPECT_FLOAT_EQ(list->scroll(), 780);
    Input::wheel(100);
    frame();
    EXPECT_FLOAT_EQ(list->scroll(), 0);
    // Over nothing scrollable, the wheel does nothing.
    Input::pointerMove({300, 900});
    Input::wheel(-3);
    frame();
    EXPECT_FLOAT_EQ(list->scroll(), 0);
}

TEST_F(ScrollListTest, TextLinesWrapAndStickToTheEnd) {
    TextStyle style;
    style.size = 40;
    // 20 characters of 20 pixels: 400 wide, two lines in a 300 wide list.
    GameObject& list2 = place(*list->gameObject().parent(), "chat", 0, 600, 300, 400);
    ScrollList& chat = list2.addComponent<ScrollList>();
    chat.padding = glm::vec4(0);
    chat.spacing = 0;
    chat.stickToEnd = true;
    for (int i = 0; i < 6; ++i) chat.addText("abcdefghijklmnopqrs" + std::to_string(i), style);
    frame();
    EXPECT_FLOAT_EQ(chat.contentHeight(), 6 * 80);
    EXPECT_FLOAT_EQ(chat.scroll(), 80);  // at the end
    chat.addText("the newest line here", style);
    frame();
    EXPECT_FLOAT_EQ(chat.scroll(), 160);
    const auto texts = ui.shownTexts();
    EXPECT_EQ(texts.back(), "the newest line here");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "abcdefghijklmnopqrs0"), 0);  // scrolled away

    chat.clear();
    frame();
    EXPECT_FLOAT_EQ(chat.contentHeight(), 0);
    EXPECT_FLOAT_EQ(chat.scroll(), 0);
}

}  // namespace
