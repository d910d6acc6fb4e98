#include "engine/render/text_cache.hpp"
#include "render_fixture.hpp"

using namespace engine;

namespace {

TextStyle style(float size = 32) {
    TextStyle s;
    s.size = size;
    return s;
}

TEST(Text, TheFontsOfEveryScriptAreInstalled) {
    EXPECT_EQ(TextCache::missingFonts(), std::vector<std::string>{});
}

TEST(Text, EveryScriptMeasuresAndMixesOnOneLine) {
    TextCache text(nullptr);
    const char* samples[] = {"Score", "分数", "かたかな", "مرحبا", "Score 分数 かな مرحبا"};
    float widest = 0;
    for (const char* s : samples) {
        const glm::vec2 size = text.measure(s, style(), 0);
        EXPECT_GT(size.x, 20) << s;
        // One line: one to two and a half em boxes high, whatever the script.
        EXPECT_GT(size.y, 28) << s;
        EXPECT_LT(size.y, 80) << s;
        if (std::string_view(s).find(' ') == std::string_view::npos) widest = std::max(widest, size.x);
    }
    EXPECT_GT(text.measure(samples[4], style(), 0).x, widest);
}

TEST(Text, SizesScaleInProportion) {
    // Measured in logical pixels and drawn at the window's pixel size, text must keep its shape.
    TextCache text(nullptr);
    const glm::vec2 small = text.measure("Brackenloop 你好", style(20), 0);
    const glm::vec2 large = text.measure("Brackenloop 你好", style(40), 0);
    EXPECT_NEAR(large.x / small.x, 2.0f, 0.03f);
}

TEST(Text, FittingShrinksUntilItFitsAndWrappingKeepsTheWidth) {
    TextCache text(nullptr);
    struct Case {
        const char* text;
        bool wrap;
        glm::vec2 box;
    };
    const Case cases[] = {
        {"A rather long title for a small button", false, {200, 60}},
        {"A rather long title for a small button", true, {200, 60}},
        {"排行榜 الترتيب", false, {90, 40}},
        {"Short", false, {400, 100}},  // fits as it is
    };
    for (const Case& c : cases) {
        TextStyle s = style(40);
        s.wrap = c.wrap;
        const float size = text.fittedSize(c.text, s, c.box);
        EXPECT_LE(size, 40);
        TextStyle fitted = s;
        fitted.size = size;
        const glm::vec2 got = text.measure(c.text, fitted, c.wrap ? c.box.x : 0);
        EXPECT_LE(got.x, c.box.x + 0.5f) << c.text;
        // Wrapped lines stack by their line height; a single line only has to fit what it draws.
        if (c.wrap) {
            EXPECT_LE(got.y, c.box.y + 0.5f) << c.text;
        }
        if (std::string_view(c.text) == "Short") {
            EXPECT_EQ(size, 40);
        }
    }
    // The Arabic face has a line far taller than its letters: a caption in Arabic keeps the size
    // of the same caption in English where both fit the width, and still shrinks where it is tall.
    TextStyle caption = style(30);
    caption.bold = true;
    EXPECT_EQ(text.fittedSize("Time Mode", caption, {280, 40}), 30);
    EXPECT_EQ(text.fittedSize("نمط الوقت", caption, {280, 40}), 30);
    EXPECT_LT(text.fittedSize("نمط الوقت", caption, {280, 20}), 25);
    const glm::vec2 one = text.measure("one two three four five six", style(), 0);
    const glm::vec2 wrapped = text.measure("one two three four five six", style(), 150);
    EXPECT_LE(wrapped.x, 150);
    EXPECT_GT(wrapped.y, one.y * 2.5f);
}

TEST(Text, MarkupOnlyWhenAsked) {
    TextCache text(nullptr);
    TextStyle plain = style();
    TextStyle markup = style();
    markup.markup = true;
    const std::string tagged = "<color=#ff0000>7</color> coins";
    // Plain text shows the tags as they are; markup reads them.
    EXPECT_GT(text.measure(tagged, plain, 0).x, text.measure(tagged, markup, 0).x * 1.5f);
    EXPECT_NEAR(text.measure(tagged, markup, 0).x, text.measure("7 coins", plain, 0).x, 0.5f);
    // Broken markup is shown as plain text rather than lost.
    EXPECT_NEAR(text.measure("<b>7", markup, 0).x, text.measure("<b>7", plain, 0).x, 0.5f);
}

TEST(Text, LabelsAreDrawnInsideTheirRectangle) {
    auto screen = rendertest::headless();
    Runtime rt;
    const Rect box{100, 100, 300, 80};
    screen->setOverlay([&](Painter& p) {
        TextStyle s = style(60);
        s.color = rgb(0xffffff);
        p.text("Hello 你好 مرحبا and then some more", box, s);
    });
    screen->draw(rt);
    rendertest::Shot shot(*screen);
    const rendertest::Rgb black{0, 0, 0};
    EXPECT_GT(shot.countUnlike(100, 100, 400, 180, black), 800);
    EXPECT_EQ(shot.countUnlike(0, 0, 1280, 98, black), 0);
    EXPECT_EQ(shot.countUnlike(0, 182, 1280, 720, black), 0);
    EXPECT_EQ(shot.countUnlike(0, 0, 98, 720, black), 0);
    EXPECT_EQ(shot.countUnlike(402, 0, 1280, 720, black), 0);
}

}  // namespace

namespace {

TEST(Text, AlignmentMeansTheSameSideInEveryLanguage) {
    auto screen = rendertest::headless();
    Runtime rt;
    struct Case {
        const char* text;
        bool wrap;
        HAlign align;
        bool atLeft;
    };
    const Case cases[] = {
        {"مرحبا بكم", false, HAlign::Left, true},  {"مرحبا بكم", true, HAlign::Left, true},
        {"مرحبا بكم", true, HAlign::Right, false}, {"Welcome", true, HAlign::Left, true},
        {"Welcome", true, HAlign::Right, false},
    };
    for (const Case& c : cases) {
        screen->setOverlay([&](Painter& p) {
            TextStyle s = style(30);
            s.align = c.align;
            s.wrap = c.wrap;
            p.text(c.text, {0, 0, 1280, 100}, s);
        });
        screen->draw(rt);
        rendertest::Shot shot(*screen);
        const bool left = shot.countUnlike(0, 0, 300, 100, {0, 0, 0}) > 0;
        const bool right = shot.countUnlike(980, 0, 1280, 100, {0, 0, 0}) > 0;
        EXPECT_EQ(left, c.atLeft) << c.text << " wrap " << c.wrap;
        EXPECT_EQ(right, !c.atLeft) << c.text << " wrap " << c.wrap;
    }
}

}  // namespace
