/*
 * Checks frame timing, the letterbox arithmetic and the screen itself, from pure numbers up to
 * pixels read back. The screen tests create a headless screen, install an overlay, draw a runtime
 * and then inspect the saved PNG or the pixels. Some of them touch state shared by the whole
 * process, namely the input's screen size and environment variables, and put it back before they
 * end.
 */
#include "engine/input/input.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/render/renderer.hpp"
#include "render_fixture.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace engine;

namespace {

TEST(FramePacer, OneFrameASixtiethCatchingUpAFewAfterAStall) {
    FramePacer pacer(1.0 / 60, 4);
    pacer.reset(0);
    struct Step {
        double now;
        int frames;
    };
    // One pacer goes through the rows in order, so each result depends on the rows before it. At
    // 0.140 eight sixtieths have passed and three were handed out, so five are due and four are
    // given. Timing then restarts from 0.140: the next frame falls at 0.1567, which is why 0.150
    // yields none although it is 9/60. The jump back to 9.0 restarts it the same way.
    const Step steps[] = {
        {0.010, 0}, {0.017, 1}, {0.020, 0}, {0.050, 2},  // 1/60 .. 3/60 have passed
        {0.060, 0}, {0.140, 4},                          // five were due: four, the rest dropped
        {0.150, 0}, {0.157, 1}, {10.0, 4},  {10.01, 0},  // a long stall starts afresh
        {10.02, 1}, {9.0, 0},   {9.02, 1},               // a clock that jumped back
    };
    for (const Step& s : steps) EXPECT_EQ(pacer.framesDue(s.now), s.frames) << "at " << s.now;
}

TEST(Letterbox, TheLogicalScreenIsCentredAndScaledToFit) {
    // Needs no SDL renderer, since the test uses nothing but the layout arithmetic.
    Renderer r(nullptr, {});
    struct Case {
        glm::vec2 logical;
        glm::ivec2 output;
        float scale;
        glm::vec2 origin;
    };
    // The smaller of the two ratios wins. For 1920 x 1200 they are 1.5 and 1.667, so the picture
    // is 1080 high and 60 pixels stay free above it. For 1000 x 1000 the width becomes 562.5, and
    // half of the remaining 437.5 is 218.75, cut to the whole pixel 218.
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, 1, {0, 0}},
        {{1280, 720}, {2560, 1440}, 2, {0, 0}},
        {{1280, 720}, {1920, 1200}, 1.5f, {0, 60}},
        {{720, 1280}, {1000, 1000}, 0.78125f, {218, 0}},
    };
    for (const Case& c : cases) {
        r.setLayout(c.logical, c.output);
        EXPECT_FLOAT_EQ(r.pixelScale(), c.scale);
        EXPECT_EQ(r.toPixels({0, 0}), c.origin);
        // The way back has to subtract the same whole-pixel origin, or the point would return
        // shifted by a fraction.
        const glm::vec2 back = r.toLogical(r.toPixels({100, 200}));
        EXPECT_NEAR(back.x, 100, 1e-3f);
        EXPECT_NEAR(back.y, 200, 1e-3f);
    }
}

TEST(Screen, HeadlessTurnsAndSavesThePngAtTheLogicalSize) {
    auto screen = rendertest::headless(Orientation::Landscape);
    Runtime rt;
    EXPECT_EQ(Input::screenSize(), glm::vec2(1280, 720));
    Painter* held = &screen->painter();  // as the interface holds it for measuring
    screen->setOrientation(Orientation::Portrait);
    // The painter's address must survive the turn, because a holder keeps the pointer and goes on
    // measuring with it.
    EXPECT_EQ(&screen->painter(), held);
    EXPECT_GT(held->measureText("Play", TextStyle{}, 0).x, 0);
    EXPECT_EQ(screen->logicalSize(), glm::vec2(720, 1280));
    EXPECT_EQ(Input::screenSize(), glm::vec2(720, 1280));
    screen->setOverlay([](Painter& p) { p.box({0, 0, 720, 1280}, rgb(0x336699)); });
    screen->draw(rt);
    // The process id keeps test programs running side by side from writing the same file.
    const auto path =
        std::filesystem::temp_directory_path() / ("bl-screen-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(screen->savePng(path));
    // Width and height stand in the PNG's header, big-endian, from byte 16.
    std::ifstream in(path, std::ios::binary);
    // Zeroed, so a file that is too short fails the checks below with zeros instead of leaving
    // bytes undefined.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), 24);
    std::filesystem::remove(path);
    EXPECT_EQ(head[1], 'P');
    // 720 is stored as the bytes 0, 0, 2, 208, and 2 * 256 + 208 gives it back.
    EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 720);
    EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 1280);
    rendertest::Shot shot(*screen);
    // A row of 1270 exists only in the portrait picture; outside the picture the shot answers -1
    // for every channel and the check fails.
    EXPECT_TRUE(rendertest::near(shot.at(700, 1270), {0x33, 0x66, 0x99}, 2));
    // The input's screen size outlives this screen, so later tests get the landscape size back.
    Input::setScreenSize({1280, 720});
}

TEST(Screen, AWindowWithoutADisplayFailsWithOneLine) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string before unsetenv, which may invalidate the pointer from
        // getenv. The optional tells a variable that was unset from one that was set but empty.
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        ::unsetenv(name);
    }
    ScreenOptions options;
    std::string error;
    auto screen = Screen::create(options, &error);
    // The environment is restored before the results are checked; variables that were not set
    // before stay unset.
    for (const Saved& s : saved)
        if (s.value) ::setenv(s.name, s.value->c_str(), 1);
    EXPECT_EQ(screen, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace

namespace {

TEST(Screen, TheOffscreenDriverDrawsWhatTheSoftwareSurfaceDraws) {
    Runtime rt;
    auto paint = [](Painter& p) {
        p.box({100, 100, 300, 200}, rgb(0x3aa0ff), 40);
        p.sprite("flat/red", {600, 100, 100, 100}, SpriteDraw{.rotation = 30});
        TextStyle s;
        s.size = 40;
        p.text("Brackenloop", {800, 300, 400, 100}, s);
    };
    std::vector<Pixels> shots;
    // The software picture lands in shots[0] and the accelerated one in shots[1]; the checks below
    // rely on this order.
    for (bool accelerated : {false, true}) {
        ScreenOptions options;
        options.headless = true;
        options.accelerated = accelerated;
        options.spriteDir = rendertest::spriteFolder();
        std::string error;
        auto screen = Screen::create(options, &error);
        ASSERT_TRUE(screen) << error;
        screen->setOverlay(paint);
        screen->draw(rt);
        shots.push_back(screen->readPixels());
    }
    // The loop reads both pictures with one index, so the test must stop here if their sizes
    // differ.
    ASSERT_EQ(shots[0].argb.size(), shots[1].argb.size());
    // Edges may round differently; the picture may not.
    int differ = 0;
    for (std::size_t i = 0; i < shots[0].argb.size(); ++i) {
        const std::uint32_t a = shots[0].argb[i], b = shots[1].argb[i];
        int d = 0;
        for (int s : {0, 8, 16})
            d += std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff));
        // Sums the difference of blue, green and red and leaves alpha out. The limit of 96 equals
        // 32 a channel, so slight smoothing differences along edges pass.
        if (d > 96) ++differ;
    }
    EXPECT_LT(differ, 1500);
    // Two equally empty pictures would pass the comparison, so the middle of the box is checked
    // for its colour as well.
    EXPECT_EQ(shots[1].at(250, 200) & 0xffffff, 0x3aa0ffu);
}

}  // namespace
