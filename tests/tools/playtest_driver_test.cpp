/*
 * Sends text commands to playtest::Driver and compares its JSON answers with the expected ones,
 * using a small menu scene in place of the game. DriverTest resets the static engine state, loads
 * that scene and gives the driver hooks for the parts a real game would supply. Tests talk to it
 * through say, which gives the answer as text, or through run, which gives it as JSON. Within a
 * test the scene, the pointer and the clock carry over from one command to the next, so the order
 * of the commands matters.
 */
#include "../engine/recording_painter.hpp"

#include "playtest/driver.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// With anchor and pivot both at zero, x and y are the corner of the box nearest the parent's
// origin. The play button at 260, 500 with size 200 by 100 thus spans 260 to 460 and 500 to 600,
// which the pointer tests rely on.
GameObject& place(GameObject& parent, std::string name, float x, float y, float w, float h) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->anchor({0, 0}).setPivot({0, 0}).size({w, h}).at({x, y});
    return o;
}

// A menu whose play button opens a dialog over it; the dialog's button logs an error.
void buildMenu(Scene& s) {
    GameObject& root = s.create("canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    place(root, "title", 0, 0, 720, 100).addComponent<Label>("Brackenloop", 60);
    GameObject& play = place(root, "jumpClassicMode", 260, 500, 200, 100);
    play.addComponent<Image>("ui/button");
    Button& playButton = play.addComponent<Button>();
    GameObject& field = place(root, "input", 60, 800, 600, 80);
    field.addComponent<InputField>().placeholder = "Name";

    // As large as the screen and made after the play button, so once shown it covers the button,
    // and a tap there is refused.
    GameObject& dialog = place(root, "dialog", 0, 0, 720, 1280);
    dialog.addComponent<Image>("ui/shade");
    PanelGroup& panel = dialog.addComponent<PanelGroup>();
    // Hidden at the start, which keeps "Ready?" and OkButton out of the first state answer.
    panel.hide();
    place(dialog, "message", 0, 300, 720, 80).addComponent<Label>("Ready?", 40);
    GameObject& ok = place(dialog, "OkButton", 260, 700, 200, 100);
    ok.addComponent<Image>("ui/button");
    ok.addComponent<Button>().onClick.add([] { Log::error("server busy"); });

    // The callback holds a Ref and tests it before use, so a tap after the panel is gone does
    // nothing.
    Ref<PanelGroup> p(panel);
    playButton.onClick.add(playButton, [p] {
        if (p) p->show();
    });
    // The object that "objects Player" finds by its tag. The worldToScreen hook multiplies by 100,
    // so 1.5, -2 is reported as 150, -200 on the screen.
    GameObject& snake = s.create("head");
    snake.setTag("Player");
    snake.transform().setPosition({1.5f, -2, 0});
}

struct DriverTest : ::testing::Test {
    Runtime rt;
    // Built from rt, so it must be declared after it.
    UiSystem ui{rt};
    testing_support::RecordingPainter painter;
    std::vector<std::string> shots;
    std::unique_ptr<playtest::Driver> driver;

    DriverTest() {
        // Class state and input are static and would otherwise carry over from the test before.
        // They are reset before the scene is built.
        ClassStateRegistry::resetAll();
        Input::reset();
        // Fractions given to press and move are taken of this size, and the dialog's size matches
        // it.
        Input::setScreenSize({720, 1280});
        ui.setMeasurer(&painter);
        rt.registerScene("menu", buildMenu);
        rt.loadSceneNow("menu");
        playtest::Hooks hooks;
        hooks.worldTexts = [] { return std::vector<std::string>{"Lily"}; };
        hooks.worldToScreen = [](const glm::vec3& p) {
            return std::optional<glm::vec2>(glm::vec2(p) * 100.0f);
        };
        // An empty string means success and any other text becomes the command's error. The file
        // name is noted in both cases.
        hooks.shot = [this](const std::string& file) -> std::string {
            shots.push_back(file);
            return file.ends_with(".png") ? "" : "a shot is a PNG file";
        };
        driver = std::make_unique<playtest::Driver>(rt, ui, hooks);
    }
    ~DriverTest() override {
        // The driver goes first, while the runtime, the interface and the input it works with are
        // still as it left them.
        driver.reset();
        Input::reset();
    }
    std::string say(std::string_view line) { return driver->answer(line).value_or("(no answer)"); }
};

TEST_F(DriverTest, EachCommandIsAnsweredWithOneJsonLine) {
    // The first tap opens the dialog, so the same tap then fails. Time ends at 0.566667: the wait
    // of 0.5 plus four frames of 1/60 for the two taps on buttons that succeed. Failed taps add
    // nothing. The last state still lists the covered texts, but of the buttons just the one that
    // can be reached.
    const std::pair<const char*, const char*> script[] = {
        {"state",
         R"({"ok":true,"scene":"menu","time":0.0,"width":720,"height":1280,"texts":["Brackenloop","Name","Lily"],)"
         R"("buttons":["jumpClassicMode","input"],"errors":[]})"},
        {"tap jumpClassicMode", R"({"ok":true})"},
        {"tap jumpClassicMode", R"({"ok":false,"error":"\"jumpClassicMode\" is covered by \"dialog\""})"},
        {"tap nowhere", R"({"ok":false,"error":"\"nowhere\" does not exist"})"},
        {"wait 0.5", R"({"ok":true})"},
        {"tap OkButton", R"({"ok":true})"},
        {"state",
         R"({"ok":true,"scene":"menu","time":0.566667,"width":720,"height":1280,)"
         R"("texts":["Brackenloop","Name","Ready?","Lily"],"buttons":["OkButton"],"errors":["server busy"]})"},
        {"objects Player", R"({"ok":true,"objects":[{"name":"head","position":[1.5,-2.0,0.0],"up":[0.0,1.0],)"
                           R"("screen":[150.0,-200.0]}]})"},
        {"shot menu.png", R"({"ok":true})"},
        {"quit", R"({"ok":true})"},
    };
    // The whole line is compared as text, so the order of the keys and the form of the numbers
    // count too.
    for (auto& [command, expected] : script) EXPECT_EQ(say(command), expected) << command;
    EXPECT_EQ(shots, (std::vector<std::string>{"menu.png"}));
    EXPECT_TRUE(driver->finished());
    EXPECT_TRUE(rt.quitRequested());
}

TEST_F(DriverTest, ABadCommandFailsAndTheGameGoesOn) {
    // The bad presses stand before release, whose error shows that they did not leave the pointer
    // down.
    const std::pair<const char*, const char*> bad[] = {
        {"dance", "unknown command \"dance\""},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "SECONDS must be a number, not \"soon\""},
        {"wait -1", "SECONDS must be between 0 and 3600"},
        {"press 1.5 0.5", "x and y are fractions of the screen, 0 to 1"},
        {"press 0.5", "usage: press X Y"},
        {"release", "the pointer is not down"},
        {"key Space sideways", "usage: key NAME down|up"},
        {"type hello", "no text field has the focus; tap one first"},
        {"shot menu.bmp", "a shot is a PNG file"},
        {"tap", "usage: tap NAME"},
    };
    for (auto& [command, error] : bad) {
        const std::optional<playtest::Json> a = driver->run(command);
        ASSERT_TRUE(a) << command;
        EXPECT_EQ((*a)["ok"], false) << command;
        EXPECT_EQ((*a)["error"], error) << command;
    }
    EXPECT_FALSE(driver->run("   "));  // a blank line is no command
    // Asked after all the failures, to show that the driver still answers and that the clock has
    // not moved.
    const playtest::Json state = *driver->run("state");
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["time"], 0.0);  // no failed command ran a frame
}

TEST_F(DriverTest, PointerKeysAndTypingReachTheGame) {
    // press, move and release by fractions of the screen, one frame each.
    EXPECT_EQ(say("press 0.5 0.43"), R"({"ok":true})");  // on the play button
    // The press fell at 360, 550 and this moves to about 374, 563. Both points are on the play
    // button, so the release there counts as a click.
    EXPECT_EQ(say("move 0.52 0.44"), R"({"ok":true})");
    EXPECT_EQ(say("release"), R"({"ok":true})");
    EXPECT_TRUE(rt.findObject("dialog")->getComponent<PanelGroup>()->isShown());
    // Three commands of one frame each: 3/60 is 0.05.
    EXPECT_EQ((*driver->run("state"))["time"], 0.05);

    // The dialog would cover the input field and make the tap fail.
    rt.findObject("dialog")->getComponent<PanelGroup>()->hide();
    EXPECT_EQ(say("tap input"), R"({"ok":true})");
    // The tap before gave the field the focus that typing needs. All that follows "type " is
    // entered, the space included, and one Backspace down and up removes a single letter, the last
    // "e".
    EXPECT_EQ(say("type Lily Rose"), R"({"ok":true})");
    EXPECT_EQ(say("key Backspace down"), R"({"ok":true})");
    EXPECT_EQ(say("key Backspace up"), R"({"ok":true})");
    EXPECT_EQ(rt.findObject("input")->getComponent<InputField>()->text(), "Lily Ros");
    // At 360, 1152 there is no button or field. The pointer simply stays down, which is what makes
    // the next tap fail.
    EXPECT_EQ(say("press 0.5 0.9"), R"({"ok":true})");
    EXPECT_EQ(say("tap input"), R"({"ok":false,"error":"the pointer is down; release it first"})");
}

}  // namespace
