/*
 * Covers the on-screen log console, the frame counter and the printer of child names, each as a
 * component in a small scene of its own. The console tests either call HandleLog directly or write
 * to the engine's log and run a frame, then read the raw text in m_logs or the markup in the
 * panel's label. The frame counter is driven by hand on a replaced wall clock, so its rates do not
 * depend on the speed of the machine.
 */
#include "config/debug_show.hpp"
#include "config/fps.hpp"
#include "config/test_print_name.hpp"

#include "config/text.hpp"
#include "config_fixture.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

#include <fmt/format.h>
#include <chrono>

namespace {

struct DebugAidsTest : configtest::Fixture {
    DebugShow* console = nullptr;
    // Has to run before panel() or any use of console, which is null until the scene is loaded and
    // the object found.
    void makeConsole() {
        rt->registerScene("dev", [](engine::Scene& s) { s.create("console").addComponent<DebugShow>(); });
        rt->loadSceneNow("dev");
        frames(1);
        console = rt->findObject("console")->getComponent<DebugShow>();
    }
    engine::GameObject* panel() const { return console->gameObject().find("DebugShowCanvas"); }
    // Runs one frame with the key down and one with it up, closing the input frame after each, so
    // that one tap gives one toggle.
    void tapKey(const char* key) {
        engine::Input::keyDown(key);
        frames(1);
        engine::Input::endFrame();
        engine::Input::keyUp(key);
        frames(1);
        engine::Input::endFrame();
    }
};

TEST_F(DebugAidsTest, AnEntryCarriesItsKindTheMessageAndTwoLinesOfTheStack) {
    makeConsole();
    // The next check compares the whole text, so anything logged during set-up must be gone.
    console->clearLogs();
    console->HandleLog("hello", "at one\nat two\nat three", engine::LogKind::Warning);
    // The third stack line, "at three", is dropped; the two that are kept each end in a tab and a
    // line break.
    EXPECT_EQ(console->m_logs,
              "【—<color=yellow>Warning</color>—】: \nhello\nat one\t\nat two\t\n\t\t<——————分割线——————>\n");
    console->HandleLog("second & <b>", "", engine::LogKind::Exception);
    // Finding the text at position 0 shows that the newest entry stands first. An empty stack
    // still yields its two lines, and the Exception heading has no colour tag.
    EXPECT_EQ(console->m_logs.rfind("【—Exception—】: \nsecond & <b>\n\t\n\t\n", 0), 0u);
    // What is drawn is markup in which only the console's own tags are tags.
    frames(1);
    // Escaping shows in the label's text, while m_logs above keeps the message as it came.
    const std::string shown = panel()->findDeep("logText")->getComponent<engine::Label>()->text();
    EXPECT_NE(shown.find("second &amp; &lt;b&gt;"), std::string::npos);
    EXPECT_NE(shown.find("<color=yellow>Warning</color>"), std::string::npos);
}

TEST_F(DebugAidsTest, TheConsoleCollectsTheLogAndKeepsItShort) {
    makeConsole();
    engine::Log::error("something broke");
    frames(1);
    EXPECT_EQ(console->m_logs.rfind("【—<color=red>Error</color>—】: \nsomething broke\n", 0), 0u);
    const std::string big(8000, 'x');
    console->HandleLog(big, "", engine::LogKind::Log);
    EXPECT_GT(config::utf8Length(console->m_logs), 8000u);
    // Two entries of 8000 characters exceed the limit of 8192, so the older text goes and the new
    // entry stays whole at the front. Length is counted in characters, not bytes, since the
    // headings hold multi-byte ones.
    console->HandleLog(big, "", engine::LogKind::Log);
    EXPECT_EQ(console->m_logs.rfind("【—<color=white>Log</color>—】: \n" + big, 0), 0u);
    EXPECT_EQ(console->m_logs.find("something broke"), std::string::npos);
    EXPECT_LE(config::utf8Length(console->m_logs), 8192u);
}

TEST_F(DebugAidsTest, TheKeyTogglesThePanelAndEnablingShowsItAgain) {
    makeConsole();
    EXPECT_TRUE(console->isShowLog);
    EXPECT_TRUE(panel()->activeSelf());
    tapKey("O");
    EXPECT_FALSE(console->isShowLog);
    EXPECT_FALSE(panel()->activeSelf());
    tapKey("O");
    EXPECT_TRUE(panel()->activeSelf());
    // Hides the panel first, so that finding it active after setEnabled(true) shows that enabling
    // brought it back.
    tapKey("O");
    console->setEnabled(false);
    engine::Log::info("while disabled");
    console->setEnabled(true);
    frames(1);
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(console->m_logs.find("while disabled"), std::string::npos);
    console->Log = false;
    frames(1);
    EXPECT_FALSE(panel()->activeSelf());
}

TEST_F(DebugAidsTest, TheClearButtonEmptiesThePanel) {
    makeConsole();
    engine::Log::info("first");
    frames(1);
    panel()->findDeep("清空日志")->getComponent<engine::Button>()->click();
    EXPECT_TRUE(console->m_logs.empty());
    engine::Log::info("next");
    frames(1);
    EXPECT_EQ(console->m_logs.rfind("【—<color=white>Log</color>—】: \nnext\n", 0), 0u);
    EXPECT_EQ(console->m_logs.find("first"), std::string::npos);
}

TEST_F(DebugAidsTest, TheFrameCounterMeasuresFiveSecondWindowsAndColoursTheRate) {
    auto now = std::chrono::system_clock::from_time_t(1700000000);
    // The source reads now by reference, so adding to now below moves the clock.
    engine::WallClock::setSource([&] { return now; });
    rt->registerScene("dev", [](engine::Scene& s) { s.create("fps").addComponent<FPS>(); });
    rt->loadSceneNow("dev");
    FPS* fps = rt->findObject("fps")->getComponent<FPS>();
    engine::Label* label = rt->findObject("fps")->findDeep("fps")->getComponent<engine::Label>();
    struct Case {
        int frames;
        std::int64_t rate;
        engine::Color color;
    };
    // The cases sit on both sides of each colour limit: 40 is red, 41 and 50 are yellow, 51 is
    // green.
    for (const Case& c : {Case{250, 50, {1, 1, 0, 1}}, Case{255, 51, {0, 1, 0, 1}},
                          Case{200, 40, {1, 0, 0, 1}}, Case{205, 41, {1, 1, 0, 1}}}) {
        // One frame opens the window; the rest are spread over exactly five seconds.
        fps->mLastFrameTime = 0;
        fps->mFrameCount = 0;
        fps->UpdateTick();
        for (int i = 0; i < c.frames; ++i) {
            // Integer division leaves a remainder, which the first steps take up one microsecond
            // each. With 255 frames, 215 steps last 19608 and 40 last 19607, together exactly
            // 5000000; without it the window would end 215 microseconds short.
            now += std::chrono::microseconds(5000000 / c.frames + (i < 5000000 % c.frames ? 1 : 0));
            fps->UpdateTick();
        }
        EXPECT_EQ(FPS::mLastFps.get(), c.rate) << c.frames;
        fps->DrawFps();
        EXPECT_EQ(label->text(), fmt::format("fps: {}", c.rate));
        EXPECT_EQ(label->style.color, c.color) << c.frames;
    }
    EXPECT_EQ(FPS::colorOf(0), (engine::Color{1, 0, 0, 1}));
    // Ten thousand ticks make a millisecond, and the fraction is cut off: 12345.6789 gives 12345.
    EXPECT_EQ(FPS::TickToMilliSec(123456789), 12345);
    // Must come before now goes out of scope, as the source still refers to it.
    engine::WallClock::setSource({});
}

TEST_F(DebugAidsTest, NamesBelowAnObjectAreListedAsFieldDeclarations) {
    rt->registerScene("dev", [](engine::Scene& s) {
        engine::GameObject& root = s.create("root");
        engine::GameObject& a = s.create("panel", &root);
        s.create("title", &a);
        s.create("close", &a);
        s.create("empty", &root);
        root.addComponent<testPrintName>();
    });
    rt->loadSceneNow("dev");
    frames(1);
    EXPECT_EQ(logged("------panel----------"), 1);
    // Both children of "panel" are in one message, in the order they were created. The childless
    // "empty" still gets a heading.
    EXPECT_EQ(logged("title;\nengine::Ref<engine::GameObject> close"), 1);
    EXPECT_EQ(logged("------empty----------"), 1);
}

}  // namespace
