/*
 * Checks where rectangles, canvases, the overlay, label-fitted backgrounds and grid cells end up
 * on screen. Tests build a small tree under a canvas, force a layout with tappableControls() or a
 * draw, and then compare screen rectangles or recorded paint calls with values worked out by hand.
 * Layout must run after the last change to a tree, since the rectangles are read from its result.
 * The y axis points down, and text measures come from the recording painter, at half the text size
 * for each character.
 */
#include "ui_fixture.hpp"

#include "engine/ui/grid_layout.hpp"

using namespace engine;
using testing_support::UiFixture;

namespace {

using Layout = UiFixture;

// Where the two anchors differ on an axis, size is added to the span between them, so a negative
// size makes margins. Where they meet, it is the whole size.
struct AnchorCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside a parent at (100, 200) sized 400 x 600
};

TEST_F(Layout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Stretched with margins: the span 400 x 600 plus (-40, -60) leaves 360 x 540, centred on
    // (300, 500), hence the corner (120, 230). Bottom right: the anchor (500, 800) moved by (-10,
    // -20) is (490, 780), and taking off the whole size gives (390, 730).
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 475, 100, 50}},
        {"top left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 220, 100, 50}},
        {"bottom right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 730, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {120, 230, 360, 540}},
        {"top strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {100, 205, 400, 80}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {300, 200, 200, 600}},
    };
    GameObject& root = canvas();
    GameObject& parent = place(root, "parent", 100, 200, 400, 600);
    for (const AnchorCase& c : cases) {
        GameObject& o = createUiObject(c.what, parent);
        // This local hides the fixture's runtime of the same name inside the loop.
        RectTransform& rt = *o.getComponent<RectTransform>();
        rt.anchors(c.anchorMin, c.anchorMax).setPivot(c.pivot).size(c.size).at(c.position);
        ui.tappableControls();  // lays out
        EXPECT_EQ(rt.screenRect(), c.expected) << c.what;
    }
}

TEST_F(Layout, ScaleActsAboutThePivotAndCarriesToChildren) {
    GameObject& root = canvas();
    GameObject& parent = place(root, "parent", 100, 100, 200, 200);
    // place() left the pivot at the corner (100, 100). Moving it to the middle needs the new
    // position as well, or the rectangle would shift. Doubling 200 x 200 about (200, 200) then
    // reaches from 0 to 400, and the child's 50 becomes 100.
    parent.getComponent<RectTransform>()
        ->setPivot({0.5f, 0.5f})
        .at({200, 200});  // centre stays at (200, 200)
    parent.transform().setLocalScale(2);
    GameObject& child = place(parent, "child", 0, 0, 50, 50);
    ui.tappableControls();
    EXPECT_EQ(parent.getComponent<RectTransform>()->screenRect(), (Rect{0, 0, 400, 400}));
    EXPECT_EQ(child.getComponent<RectTransform>()->screenRect(), (Rect{0, 0, 100, 100}));
}

TEST_F(Layout, CanvasesFollowTheScreenSizeAndSortOrder) {
    // The names run against the drawing order: a lower sortOrder is drawn first, so "front" at -1
    // comes before "back" at 5. The overlay comes after both.
    GameObject& back = canvas(5);
    GameObject& front = canvas(-1);
    GameObject& full = createUiObject("full", back);
    full.getComponent<RectTransform>()->stretch();
    full.addComponent<Image>("ui/back");
    createUiObject("f", front).addComponent<Image>("ui/front");
    createUiObject("o", ui.overlay()).addComponent<Image>("ui/overlay");

    for (glm::vec2 screen : {glm::vec2(720, 1280), glm::vec2(1280, 720)}) {
        // No frame runs between the new size and the draw, so the draw itself has to lay the
        // canvases out again.
        Input::setScreenSize(screen);
        painter.calls.clear();
        ui.draw(painter);
        std::vector<std::string> order;
        for (auto& c : painter.calls)
            if (c.what == "sprite") order.push_back(c.name);
        EXPECT_EQ(order, (std::vector<std::string>{"ui/front", "ui/back", "ui/overlay"}));
        EXPECT_EQ(painter.find("sprite", "ui/back")->rect, (Rect{0, 0, screen.x, screen.y}));
    }
}

TEST_F(Layout, TheOverlayOutlivesSceneLoads) {
    rt.registerScene("next", [](Scene&) {});
    GameObject& overlay = ui.overlay();
    createUiObject("status", overlay).addComponent<Label>("Connecting", 30);
    // The Ref tells whether the object still exists after the load, which the plain reference
    // could not. Comparing addresses afterwards shows that the overlay is the same object, not a
    // new one.
    Ref<GameObject> keep(overlay);
    rt.loadScene("next");
    frame();
    ASSERT_TRUE(keep);
    EXPECT_EQ(&ui.overlay(), keep.get());
    EXPECT_EQ(ui.shownTexts(), (std::vector<std::string>{"Connecting"}));
}

TEST_F(Layout, ABackgroundFitsItsLabelsPreferredWidth) {
    // As a toast does: the background is the label's preferred width plus 30.
    GameObject& root = canvas();
    GameObject& back = place(root, "back", 0, 0, 10, 60);
    Label& label = createUiObject("msg", back).addComponent<Label>("Not enough coins", 40);
    // The background's anchors meet, so sizeDelta.x is its whole width: 16 characters of 20 pixels
    // are 320, plus 30 makes 350.
    back.getComponent<RectTransform>()->sizeDelta.x = label.preferredWidth() + 30;
    ui.tappableControls();
    EXPECT_FLOAT_EQ(back.getComponent<RectTransform>()->screenRect().w, 0.5f * 40 * 16 + 30);
    label.style.wrap = true;
    EXPECT_FLOAT_EQ(label.preferredHeightAt(100), 40 * 4);  // 320 pixels of text at 100 wide
}

struct GridCase {
    const char* what;
    GridLayout::Constraint constraint;
    int count;
    glm::vec2 fifth;     // top left of the fifth cell
    float fittedHeight;  // with fitHeight on
};

TEST_F(Layout, GridPlacesActiveCellsRowByRow) {
    // Seven cells of 100 with 10 between them, in a grid 560 wide.
    const GridCase cases[] = {
        {"three columns", GridLayout::Constraint::FixedColumns, 3, {110, 110}, 320},
        {"two rows", GridLayout::Constraint::FixedRows, 2, {0, 110}, 210},
        {"as many as fit", GridLayout::Constraint::Flexible, 0, {440, 0}, 210},
    };
    for (const GridCase& c : cases) {
        GameObject& root = canvas();
        // The height of 10 is too small for any case, so the fitted height can only come from the
        // layout.
        GameObject& grid = place(root, c.what, 0, 0, 560, 10);
        GridLayout& g = grid.addComponent<GridLayout>();
        g.cellSize = {100, 100};
        g.spacing = {10, 10};
        g.constraint = c.constraint;
        g.count = c.count;
        g.fitHeight = true;
        // An inactive cell takes no place.
        createUiObject("hidden", grid).setActive(false);
        std::vector<GameObject*> cells;
        for (int i = 0; i < 7; ++i) cells.push_back(&createUiObject("cell", grid));
        ui.tappableControls();
        const Rect fifth = cells[4]->getComponent<RectTransform>()->screenRect();
        EXPECT_EQ(glm::vec2(fifth.x, fifth.y), c.fifth) << c.what;
        EXPECT_EQ(fifth.w, 100) << c.what;
        EXPECT_FLOAT_EQ(grid.getComponent<RectTransform>()->screenRect().h, c.fittedHeight) << c.what;
        // Each case has its own canvas, and the frame lets the destroyed one go before the next is
        // built.
        destroy(root);
        frame();
    }
}

}  // namespace
