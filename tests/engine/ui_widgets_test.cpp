/*
 * Checks what images, labels and floating texts hand to the painter, and how a floating text
 * changes over time. The drawing tests set up a widget, call ui.draw() with the recording painter
 * and read back its calls. Those calls pile up from draw to draw, so they are cleared wherever an
 * earlier draw would blur the result. The floating text test advances frames instead and reads
 * positions and alpha from the objects.
 */
#include "ui_fixture.hpp"

#include "engine/ui/floating_text.hpp"

using namespace engine;
using testing_support::RecordingPainter;
using testing_support::UiFixture;

namespace {

using Widgets = UiFixture;

// fill is compared for sprite calls only; the 0 in the box cases is never looked at.
struct ImageCase {
    const char* what;
    std::function<void(Image&)> set;
    const char* call;  // what the painter is asked for
    Rect rect;
    float fill;
};

TEST_F(Widgets, ImagesDrawTheirFillAndProportions) {
    // Each image is 200 x 200 at (100, 100); the painter's sprites are 64 x 32.
    const ImageCase cases[] = {
        {"stretched", [](Image&) {}, "sprite", {100, 100, 200, 200}, 1},
        {"radial dial",
         [](Image& i) { i.fill = FillMode::Radial, i.fillAmount = 0.25f; },
         "sprite",
         {100, 100, 200, 200},
         0.25f},
        {"fill past full",
         [](Image& i) { i.fill = FillMode::Horizontal, i.fillAmount = 3; },
         "sprite",
         {100, 100, 200, 200},
         1},
        {"kept in proportion", [](Image& i) { i.preserveAspect = true; }, "sprite", {100, 150, 200, 100}, 1},
        {"plain bar, half full",
         [](Image& i) { i.sprite.clear(), i.fill = FillMode::Horizontal, i.fillAmount = 0.5f; },
         "box",
         {100, 100, 100, 200},
         0},
        {"plain bar, rising",
         [](Image& i) { i.sprite.clear(), i.fill = FillMode::Vertical, i.fillAmount = 0.25f; },
         "box",
         {100, 250, 200, 50},
         0},
    };
    GameObject& root = canvas();
    for (const ImageCase& c : cases) {
        GameObject& o = place(root, c.what, 100, 100, 200, 200);
        Image& image = o.addComponent<Image>("ui/bar");
        c.set(image);
        painter.calls.clear();
        ui.draw(painter);
        ASSERT_EQ(painter.calls.size(), 1u) << c.what;
        EXPECT_EQ(painter.calls[0].what, c.call) << c.what;
        EXPECT_EQ(painter.calls[0].rect, c.rect) << c.what;
        // Made a string so that the text is compared and not the two pointers.
        if (c.call == std::string("sprite")) {
            EXPECT_FLOAT_EQ(painter.calls[0].value, c.fill) << c.what;
        }
        // Hidden so that the next case's draw again makes exactly one call.
        o.setActive(false);
    }
}

TEST_F(Widgets, TintsAndTextReachThePainterAsSet) {
    GameObject& root = canvas();
    Label& label = place(root, "score", 0, 0, 300, 60).addComponent<Label>("<b>12</b>", 40, rgb(0xffcc00));
    Image& icon = place(root, "icon", 0, 100, 50, 50).addComponent<Image>("ui/coin");
    // Set through the Tintable base, the colour must still reach the sprite's paint call.
    Tintable& t = icon;
    t.setColor(Color(1, 1, 1, 0.5f));
    ui.draw(painter);
    EXPECT_EQ(painter.texts(), (std::vector<std::string>{"<b>12</b>"}));  // plain text: the tags stay text
    EXPECT_EQ(painter.find("text", "<b>12</b>")->color, rgb(0xffcc00));
    EXPECT_FLOAT_EQ(painter.find("sprite", "ui/coin")->color.a, 0.5f);
    label.setText("");
    painter.calls.clear();
    ui.draw(painter);
    EXPECT_TRUE(painter.texts().empty());
    EXPECT_TRUE(ui.shownTexts().empty());
}

TEST_F(Widgets, FloatingTextRisesFadesAndGoes) {
    GameObject& root = canvas();
    TextStyle style;
    style.size = 40;
    GameObject& text = FloatingText::spawn(root, "+3", {0, 400}, style);
    Ref<GameObject> ref(text);
    Label* label = text.getComponent<Label>();
    frame(27);  // 0.45 s: risen, fading
    const Rect r = text.getComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(text.getComponent<RectTransform>()->anchoredPosition().y, 400 - 90 * 0.45f, 2);
    // 640 is the middle of the 1280 high screen and the text starts 400 below it; rising makes y
    // smaller.
    EXPECT_LT(r.center().y, 640 + 400);
    EXPECT_LT(label->color().a, 1);
    EXPECT_GT(label->color().a, 0.5f);
    // 55 frames in all, about 0.92 s, and the text has destroyed itself. From here only the Ref
    // may be asked; label and text no longer refer to a live object.
    frame(28);
    EXPECT_FALSE(ref);

    // Away from a canvas it floats up the world.
    GameObject& world = createObject("damage");
    world.transform().setPosition({2, 3, 0});
    world.addComponent<FloatingText>();
    frame(30);
    // In the world y grows upwards: half a second at 0.8 units a second adds 0.4 to the starting
    // 3.
    EXPECT_NEAR(world.transform().position().y, 3 + 0.8f * 0.5f, 0.02f);
}

}  // namespace
