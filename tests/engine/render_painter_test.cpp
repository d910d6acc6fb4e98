/*
 * Draws through the painter and renderer onto headless screens and compares chosen pixels with the
 * colours expected there, then tests the sprite atlas and its geometry helpers directly. Drawing
 * happens in an overlay callback that runs during the screen's draw, so pixels are read only after
 * that call returns. The sample points sit well inside or outside the shapes, and colours are
 * compared with a tolerance, which keeps smoothed edges from deciding a result.
 */
#include "engine/platform/asset_dir.hpp"
#include "engine/render/image_geometry.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "render_fixture.hpp"

using namespace engine;
using rendertest::Rgb;

namespace {

// The runtime has no scene loaded, so what the overlay leaves untouched is expected to be black.
struct Painting : ::testing::Test {
    Runtime rt;
    std::unique_ptr<Screen> screen = rendertest::headless();
    void paint(std::function<void(Painter&)> f) {
        screen->setOverlay(std::move(f));
        screen->draw(rt);
    }
};

// The corner of radius 30 is centred at (130, 130), and (102, 102) is 39.6 away from it, so it
// stays black; (200, 102) is as close to the top but on the straight part. The clip covers 500 to
// 550 both ways. Nested opacities multiply: 0.5 * 0.5 * 255 is about 64, while a single one would
// give 128, far outside the tolerance of 6.
TEST_F(Painting, BoxesClipsAndOpacity) {
    paint([](Painter& p) {
        p.box({100, 100, 200, 100}, rgb(0xff0000), 30);
        p.pushClip({500, 100, 50, 50});
        p.box({500, 100, 200, 200}, rgb(0x00ff00));
        p.popClip();
        p.pushOpacity(0.5f);
        p.pushOpacity(0.5f);
        p.box({800, 100, 100, 100}, rgb(0xffffff));
        p.popOpacity();
        p.popOpacity();
    });
    rendertest::Shot shot(*screen);
    EXPECT_TRUE(rendertest::near(shot.at(200, 150), {255, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(102, 102), {0, 0, 0}));  // a rounded corner
    EXPECT_TRUE(rendertest::near(shot.at(200, 102), {255, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(525, 125), {0, 255, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(600, 125), {0, 0, 0}));  // clipped away
    EXPECT_TRUE(rendertest::near(shot.at(525, 175), {0, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(850, 150), {64, 64, 64}, 6));  // a quarter over black
}

// A fill of the whole screen takes a quicker road than other fills; it must still keep to the
// clip, in software and through the offscreen driver alike.
TEST(Fills, AWholeScreenFillKeepsToTheClip) {
    for (const bool accelerated : {false, true}) {
        ScreenOptions options;
        options.headless = true;
        options.accelerated = accelerated;
        options.spriteDir = rendertest::spriteFolder();
        std::string error;
        auto screen = Screen::create(options, &error);
        ASSERT_TRUE(screen) << error;
        Runtime rt;
        const Rect all{0, 0, 1280, 720};
        screen->setOverlay([&](Painter& p) {
            // Calls the renderer itself rather than the painter, so the whole-screen fill is what
            // gets tested. Blue goes first as the ground on which a red fill that escapes the clip
            // would show.
            screen->renderer().fill(all, rgb(0x0000ff));
            p.pushClip({100, 100, 50, 50});
            screen->renderer().fill(all, rgb(0xff0000));
            p.popClip();
            // Spans the full width after the clip is popped, so green at (640, 700) also shows
            // that the clip has ended.
            screen->renderer().fill({0, 600, 1280, 120}, rgb(0x00ff00));
        });
        screen->draw(rt);
        rendertest::Shot shot(*screen);
        // Adds the name of the current pass to a failure, since both passes run the same checks.
        SCOPED_TRACE(accelerated ? "offscreen" : "software");
        EXPECT_TRUE(rendertest::near(shot.at(0, 0), {0, 0, 255}));
        EXPECT_TRUE(rendertest::near(shot.at(1279, 599), {0, 0, 255}));
        EXPECT_TRUE(rendertest::near(shot.at(125, 125), {255, 0, 0}));
        EXPECT_TRUE(rendertest::near(shot.at(300, 300), {0, 0, 255}));
        EXPECT_TRUE(rendertest::near(shot.at(640, 700), {0, 255, 0}));
    }
}

// The tint multiplies: 255 * 128 / 255 gives 128. The red sprite turns about its centre (400, 110)
// and then covers x 390 to 410 and y 10 to 210, so (400, 30) is red and (320, 110), inside the
// unturned rectangle, is black. A horizontal quarter of 200 pixels ends at x = 650.
TEST_F(Painting, SpritesAreTintedTurnedAndFilled) {
    paint([](Painter& p) {
        p.sprite("flat/green", {100, 100, 100, 100}, SpriteDraw{.tint = rgb(0x808080)});
        p.sprite("flat/red", {300, 100, 200, 20}, SpriteDraw{.rotation = 90});  // stands upright
        p.sprite("flat/blue", {600, 100, 200, 100},
                 SpriteDraw{.fill = FillMode::Horizontal, .fillAmount = 0.25f});
        p.sprite("flat/blue", {900, 100, 100, 100},
                 SpriteDraw{.fill = FillMode::Radial, .fillAmount = 0.25f});
    });
    rendertest::Shot shot(*screen);
    EXPECT_TRUE(rendertest::near(shot.at(150, 150), {0, 128, 0}, 4));
    EXPECT_TRUE(rendertest::near(shot.at(400, 30), {255, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(320, 110), {0, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(640, 150), {0, 0, 255}));
    EXPECT_TRUE(rendertest::near(shot.at(700, 150), {0, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(975, 125), {0, 0, 255}));  // the top right quarter
    EXPECT_TRUE(rendertest::near(shot.at(925, 125), {0, 0, 0}));
    EXPECT_TRUE(rendertest::near(shot.at(975, 175), {0, 0, 0}));
}

TEST_F(Painting, AMissingSpriteLogsOneErrorAndDrawsNothing) {
    rendertest::ErrorLog errors;
    EXPECT_FALSE(screen->painter().hasSprite("ui/no_such_thing"));
    // Three frames ask for the same missing sprite, so the single error expected below shows that
    // the report is not repeated every frame.
    for (int i = 0; i < 3; ++i) paint([](Painter& p) { p.sprite("ui/no_such_thing", {0, 0, 1280, 720}); });
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("ui/no_such_thing"), std::string::npos);
    rendertest::Shot shot(*screen);
    EXPECT_EQ(shot.countUnlike(0, 0, 1280, 720, {0, 0, 0}), 0);
    // Matches the width and height written in the SVG by the sprite folder helper.
    EXPECT_EQ(screen->painter().spriteSize("flat/red"), glm::vec2(32, 32));
}

// Sprite names are paths relative to the folder without their extension, in the same form as
// "flat/red".
TEST_F(Painting, EverySpriteTheGameShipsRasterizes) {
    std::vector<std::string> names;
    const auto dir = assetDir() / "sprites";
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.path().extension() == ".svg")
            names.push_back(std::filesystem::relative(e.path(), dir).replace_extension().string());
    // Without this, a wrong or empty folder would leave the loop with nothing to check and the
    // test would pass.
    ASSERT_FALSE(names.empty());
    // A separate atlas over the shipped sprites; the screen's own painter reads the folder of flat
    // test sprites.
    SpriteAtlas atlas(screen->renderer().sdl(), dir);
    for (const std::string& n : names) EXPECT_NE(atlas.image(n, 64), nullptr) << n;
}

TEST(Atlas, RasterSizesComeInHalfOctaveSteps) {
    struct Case {
        float pixels;
        int step;
    };
    // Steps are powers of two and the values between them times sqrt 2, rounded, and a request
    // goes up to the next one. So 33 becomes 45 (32 * 1.414), and 100 becomes 128 because the step
    // before it is about 91. The ends are held at 4 and 2048.
    const Case cases[] = {{0, 4},   {4, 4},   {5, 6},     {32, 32},    {33, 45},
                          {45, 45}, {46, 64}, {100, 128}, {5000, 2048}};
    for (const Case& c : cases) EXPECT_EQ(SpriteAtlas::sizeStep(c.pixels), c.step) << c.pixels;
}

TEST(Atlas, NaturalSizeComesFromTheRootElement) {
    struct Case {
        const char* svg;
        glm::vec2 size;
    };
    // Width and height are used where present, otherwise the last two numbers of the viewBox. The
    // third case has stroke-width ahead of width, which must not be mistaken for it, along with
    // single quotes and a px suffix. Text without an svg element gives zero.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="96">)", {240, 96}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 64 32" xmlns="http://www.w3.org/2000/svg">)", {64, 32}},
        {R"(<svg stroke-width="3" width='10px' height='20px'>)", {10, 20}},
        {R"(<html></html>)", {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(svgNaturalSize(c.svg), c.size) << c.svg;
}

TEST(Atlas, RadialFillSweepsClockwiseFromTheTop) {
    // Points of the unit square, y down, and the fill amounts from which each is covered.
    auto covered = [](float amount, glm::vec2 p) {
        // Fewer than three points enclose no area, and the early return also covers an empty
        // polygon.
        const auto poly = radialFillPolygon(amount);
        if (poly.size() < 3) return false;
        for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
            const glm::vec2 a = poly[0], b = poly[i], c = poly[i + 1];
            auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) {
                return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
            };
            // The sign of each cross product says on which side of an edge p lies. Equal signs on
            // all three mean it is inside; both signs are accepted, so the winding does not
            // matter, and a point on an edge counts as covered.
            const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
        }
        return false;
    };
    struct Case {
        glm::vec2 point;
        float from;
    };
    // The thresholds are rough angles around the centre: (0.9, 0.6) lies 104 degrees clockwise
    // from the top, and 104 / 360 is 0.29. The margin of 0.05 on both sides absorbs the rounding.
    // For the first point it makes the lower amount -0.03, so a negative fill has to cover nothing
    // there.
    const Case cases[] = {
        {{0.6f, 0.1f}, 0.02f}, {{0.9f, 0.6f}, 0.3f}, {{0.4f, 0.9f}, 0.55f}, {{0.1f, 0.4f}, 0.8f}};
    for (const Case& c : cases) {
        EXPECT_FALSE(covered(c.from - 0.05f, c.point)) << c.point.x << "," << c.point.y;
        EXPECT_TRUE(covered(c.from + 0.05f, c.point)) << c.point.x << "," << c.point.y;
    }
    EXPECT_TRUE(radialFillPolygon(0).empty());
}

}  // namespace
