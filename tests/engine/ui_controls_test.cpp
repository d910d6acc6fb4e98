/*
 * Drives buttons, panels, toggles and input fields with simulated touches, keys and typed text,
 * and checks what their listeners hear, what the UI reports and what is drawn. Each test builds a
 * small screen from the shared fixture, whose coordinates are pixels from a corner, so the touch
 * points follow from the rectangles given to the controls. Frames are run where typed text, layout
 * or an animation has to take effect. The recorded draw calls are cleared before each draw that is
 * inspected, so a lookup cannot find an older call.
 */
#include "ui_fixture.hpp"

#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"

using namespace engine;
using testing_support::UiFixture;

namespace {

using Controls = UiFixture;
using Problem = ControlStatus::Problem;

// The buttons are 200 wide, so x = 50 lies on a and x = 350 on b. A press always ends in a release
// on the button that took it, even when the finger has slid off, but a click also needs the finger
// to be over that button when it lifts.
TEST_F(Controls, AClickIsAPressAndAReleaseOnTheSameButton) {
    GameObject& root = canvas();
    Button& a = button(root, "a", 0, 0);
    Button& b = button(root, "b", 300, 0);
    auto clicksA = counter(a), clicksB = counter(b);
    int pressesA = 0, releasesA = 0;
    a.onPress.add([&] { ++pressesA; });
    a.onRelease.add([&] { ++releasesA; });

    press({50, 50});
    EXPECT_TRUE(a.pressed());
    release({350, 50});  // slid off onto b
    // Neither button clicks: a was not under the finger at the end, and b never received the
    // press.
    EXPECT_EQ(*clicksA + *clicksB, 0);
    EXPECT_EQ(pressesA, 1);
    EXPECT_EQ(releasesA, 1);

    press({50, 50});
    move({350, 50});
    move({60, 60});  // and back before letting go
    release({60, 60});
    EXPECT_EQ(*clicksA, 1);

    press({350, 50});
    release({350, 50});
    EXPECT_EQ(*clicksB, 1);
    EXPECT_EQ(*clicksA, 1);
}

TEST_F(Controls, APressedButtonShrinksAndDarkensThenComesBack) {
    GameObject& root = canvas();
    Button& b = button(root, "b", 100, 100);
    press({150, 150});
    // Ten frames give the press animation time to show.
    frame(10);
    painter.calls.clear();
    ui.draw(painter);
    const auto* held = painter.find("sprite", "ui/button");
    ASSERT_NE(held, nullptr);
    EXPECT_LT(held->rect.w, 200);
    EXPECT_LT(held->color.r, 1);
    // The button spans x from 100 to 300, so its centre is 200 and must stay there while the width
    // shrinks.
    EXPECT_NEAR(held->rect.center().x, 200, 0.01);  // about its centre, wherever its pivot is
    release({150, 150});
    frame(10);
    painter.calls.clear();
    ui.draw(painter);
    // The whole rectangle is compared, so the animation has to end at full size, not just head
    // back towards it.
    EXPECT_EQ(painter.find("sprite", "ui/button")->rect, (Rect{100, 100, 200, 100}));
    EXPECT_FALSE(b.pressed());
}

TEST_F(Controls, WhatStopsATapIsRespectedAndNamed) {
    // Each row changes a working screen in one way through `arrange`, then states the problem and
    // the exact reason expected. The target's parent is the "menu" panel, which the rows about
    // panels reach through parent().
    struct Case {
        const char* what;
        std::function<void(GameObject& root, Button& target)> arrange;
        Problem problem;
        const char* reason;
    };
    const Case cases[] = {
        {"free", [](GameObject&, Button&) {}, Problem::None, ""},
        {"under a label",
         [](GameObject& root, Button&) {
             // Covers are added to the root after the menu and so lie above it; a label there lets
             // touches through, while an image stops them.
             place(root, "caption", 0, 0, 400, 400).addComponent<Label>("Play", 40);
         },
         Problem::None, ""},
        {"under its own icon",
         [](GameObject&, Button& t) {
             place(t.gameObject(), "icon", 10, 10, 50, 50).addComponent<Image>("ui/icon");
         },
         Problem::None, ""},
        {"covered by an image",
         [](GameObject& root, Button&) {
             place(root, "cover", 0, 0, 400, 400).addComponent<Image>("ui/cover");
         },
         Problem::Covered, "is covered by \"cover\""},
        {"covered by a transparent panel that blocks",
         [](GameObject& root, Button&) {
             PanelGroup& p = place(root, "fader", 0, 0, 720, 1280).addComponent<PanelGroup>();
             // Alpha 0 makes the panel invisible but does not stop it from taking touches.
             p.alpha = 0;
         },
         Problem::Covered, "is covered by \"fader\""},
        {"switched off", [](GameObject&, Button& t) { t.interactable = false; }, Problem::Disabled,
         "is disabled"},
        {"in a panel with its controls off",
         [](GameObject&, Button& t) {
             t.gameObject().parent()->getComponent<PanelGroup>()->interactable = false;
         },
         Problem::Disabled, "is disabled: panel \"menu\" has its controls off"},
        {"in a hidden panel",
         [](GameObject&, Button& t) { t.gameObject().parent()->getComponent<PanelGroup>()->hide(); },
         Problem::Hidden, "is hidden: panel \"menu\" takes no input"},
        {"in an inactive panel", [](GameObject&, Button& t) { t.gameObject().parent()->setActive(false); },
         Problem::Hidden, "is hidden: \"menu\" is not active"},
        {"off the screen",
         [](GameObject&, Button& t) {
             // x = 800 lies past the 720 pixels that a full-width panel spans here.
             t.getComponent<RectTransform>()->at({800, 0});
         },
         Problem::Hidden, "is hidden: off the screen"},
    };
    for (const Case& c : cases) {
        GameObject& root = canvas();
        GameObject& menu = place(root, "menu", 0, 0, 720, 600);
        menu.addComponent<PanelGroup>().raycastTarget = false;
        Button& target = button(menu, "play", 100, 100);
        auto clicks = counter(target);
        c.arrange(root, target);
        // The arranged changes need a frame before the status is asked for.
        frame();

        const ControlStatus st = ui.controlStatus("play");
        EXPECT_EQ(st.problem, c.problem) << c.what;
        EXPECT_EQ(st.reason, c.reason) << c.what;
        const auto tappable = ui.tappableControls();
        // The count is compared with 0 or 1, so a control listed twice fails too.
        EXPECT_EQ(std::count(tappable.begin(), tappable.end(), "play"), c.problem == Problem::None) << c.what;
        // A real finger agrees with what the driver is told.
        tap({200, 150});
        EXPECT_EQ(*clicks, c.problem == Problem::None ? 1 : 0) << c.what;

        // The old screen must be gone before the next round, or two controls would answer to
        // "play". After the last round none is left, which the check for Missing relies on.
        destroy(root);
        frame();
    }
    EXPECT_EQ(ui.controlStatus("play").problem, Problem::Missing);
}

TEST_F(Controls, AShownPanelBlocksWhatLiesBeneathAndFades) {
    GameObject& root = canvas();
    Button& below = button(root, "below", 100, 100);
    auto clicks = counter(below);
    GameObject& dialog = place(root, "dialog", 0, 0, 720, 1280);
    PanelGroup& panel = dialog.addComponent<PanelGroup>();
    dialog.addComponent<Image>("ui/shade");
    Button& ok = button(dialog, "ok", 100, 600);
    auto oks = counter(ok);
    frame();
    // The dialog was added after "below" and its image fills the screen, so only the dialog's own
    // button can be reached.
    EXPECT_EQ(ui.tappableControls(), (std::vector<std::string>{"ok"}));
    tap({150, 150});
    EXPECT_EQ(*clicks, 0);

    panel.hide();
    // No frame runs after hide(), so input must stop at once even though the panel may still be
    // fading from view.
    EXPECT_EQ(ui.tappableControls(), (std::vector<std::string>{"below"}));
    tap({150, 150});
    tap({150, 650});
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(*oks, 0);

    // Showing eases in over a few frames rather than blinking.
    frame(20);
    // The twenty frames just before let the fade-out finish, so the alpha read two frames from now
    // belongs to the fade-in.
    panel.show();
    frame(2);
    EXPECT_GT(panel.drawnAlpha(), 0);
    EXPECT_LT(panel.drawnAlpha(), 1);
    painter.calls.clear();
    ui.draw(painter);
    const auto fade =
        std::find_if(painter.calls.begin(), painter.calls.end(), [](auto& c) { return c.what == "opacity"; });
    ASSERT_NE(fade, painter.calls.end());
    // The painter must be handed the eased alpha, not the panel's final one.
    EXPECT_FLOAT_EQ(fade->value, panel.drawnAlpha());
    frame(20);
    EXPECT_EQ(panel.drawnAlpha(), 1);
}

TEST_F(Controls, BoundKeysHoldOrClickTappableControlsOnly) {
    GameObject& root = canvas();
    Button& run = button(root, "speedUp", 0, 0);
    // In Hold mode the key acts like a finger: down presses, up releases, and the frames in
    // between do not repeat the press. The other button is bound without a mode and clicks once
    // for a key going down and up.
    run.bindKey("Space", KeyMode::Hold);
    Button& item = button(root, "useItem", 300, 0);
    item.bindKey("E");
    std::vector<std::string> seen;
    run.onPress.add([&] { seen.push_back("run down"); });
    run.onRelease.add([&] { seen.push_back("run up"); });
    item.onClick.add([&] { seen.push_back("item"); });

    key("Space", true);
    frame(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"run down"}));
    EXPECT_TRUE(run.pressed());
    key("Space", false);
    key("E", true);
    key("E", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"run down", "run up", "item"}));

    // Covered, the key reaches nothing.
    place(root, "cover", 250, 0, 300, 300).addComponent<Image>("ui/cover");
    // The cover spans x from 250 to 550 and hides "useItem" at 300 to 500, so the key is stopped
    // just as a finger would be.
    key("E", true);
    key("E", false);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Controls, ToggleGroupsKeepOneOn) {
    GameObject& root = canvas();
    ToggleGroup& group = place(root, "group", 0, 0, 720, 200).addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject& o = place(root, "t" + std::to_string(i), i * 200.0f, 0, 150, 150);
        o.addComponent<Image>("ui/toggle");
        Toggle& t = o.addComponent<Toggle>();
        t.group = Ref<ToggleGroup>(group);
        t.checkmark = Ref<GameObject>(place(o, "check", 0, 0, 150, 150));
        // `i` is captured by value because the listener outlives the loop's variable; `changes` is
        // shared by all three.
        t.onValueChanged.add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&t);
    }
    toggles[0]->setIsOn(true);
    // Whatever the setup announced is dropped, so the list below holds only what the tap caused.
    changes.clear();
    tap({475, 75});  // the third
    // The toggle that was on goes off before the new one comes on, so a listener never hears of
    // two being on. The touch at x = 475 is the middle of the third toggle, which starts at 400
    // and is 150 wide.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on"}));
    EXPECT_FALSE(toggles[0]->checkmark->activeSelf());
    EXPECT_TRUE(toggles[2]->checkmark->activeSelf());
    tap({475, 75});  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[2]->isOn());
    // With this set, tapping the toggle that is on may leave the group with none on.
    group.allowSwitchOff = true;
    tap({475, 75});
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(Controls, AFocusedFieldTakesTypedTextAndBackspace) {
    GameObject& root = canvas();
    GameObject& o = place(root, "input", 0, 0, 600, 80);
    InputField& field = o.addComponent<InputField>();
    field.maxLength = 6;
    field.placeholder = "Say something";
    std::vector<std::string> ended;
    field.onEndEdit.add([&](const std::string& t) { ended.push_back(t); });

    Input::textInput("ignored");  // nothing has the focus yet
    frame();
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(ui.shownTexts(), (std::vector<std::string>{"Say something"}));

    tap({100, 40});
    EXPECT_TRUE(field.focused());
    Input::textInput("h\xC3\xA9llo!!");  // "héllo!!": seven characters, one of two bytes
    frame();
    // The limit counts characters, not bytes: the six kept here take seven bytes, and only the
    // second exclamation mark is dropped.
    EXPECT_EQ(field.text(), "h\xC3\xA9llo!");
    key("Backspace", true);
    key("Backspace", false);
    key("Backspace", true);
    // Two presses removed "!" and then "o". The second key is still down, so the deletion happens
    // on the way down.
    EXPECT_EQ(field.text(), "h\xC3\xA9ll");
    key("Backspace", false);
    frame();
    EXPECT_TRUE(ended.empty());

    tap({100, 700});  // elsewhere
    EXPECT_FALSE(field.focused());
    // The end is announced once, with the final text, when the focus is lost; the deletions before
    // it announced nothing.
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xC3\xA9ll"}));
    Input::textInput("x");
    frame();
    EXPECT_EQ(field.text(), "h\xC3\xA9ll");

    tap({100, 40});
    key("Return", true);
    EXPECT_FALSE(field.focused());
    // Return ends the edit as a tap elsewhere does, and it is announced even though the text did
    // not change.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(Controls, ALongTextShrinksOnlySoFarAndThenShowsItsEnd) {
    GameObject& o = place(canvas(), "input", 0, 0, 600, 80);
    InputField& field = o.addComponent<InputField>();
    field.style.size = 32;
    // The test painter's letters are half the size wide: 568 pixels hold 35 of them at full size
    // and 47 at the least size of 24.
    auto drawn = [&](const std::string& text) {
        field.setText(text);
        frame();
        painter.calls.clear();
        ui.draw(painter);
        for (const auto& c : painter.calls)
            if (c.what == "text") return c;
        return testing_support::RecordingPainter::Call{};
    };
    // Forty letters need a size of at most 28.4 to fit 568 pixels, which is above the least size,
    // so nothing is cut.
    const std::string fits(40, 'a');
    EXPECT_EQ(drawn(fits).name, fits) << "still shrinks to fit while it can be read";

    std::string name;
    for (int k = 0; k < 60; ++k) name += static_cast<char>('a' + k % 26);
    const auto call = drawn(name);
    EXPECT_FLOAT_EQ(call.value, 24);
    // At size 24 a letter is 12 wide and 47 fit; the three dots take three of those places,
    // leaving the last 44 letters of the 60.
    EXPECT_EQ(call.name, "..." + name.substr(name.size() - 44)) << "the end, where the caret is";
    EXPECT_EQ(field.text(), name) << "the whole text is kept";

    // Never half a character: a two-byte letter is dropped whole.
    std::string accented;
    // Each letter is the same two bytes, so a cut made at an odd byte would leave an odd remainder
    // or begin with a continuation byte, whose top bits are 10.
    for (int k = 0; k < 60; ++k) accented += "\xC3\xA9";
    const std::string shown = drawn(accented).name;
    ASSERT_EQ(shown.rfind("...", 0), 0u);
    EXPECT_EQ((shown.size() - 3) % 2, 0u);
    EXPECT_NE(static_cast<unsigned char>(shown[3]) & 0xC0, 0x80);
}

TEST_F(Controls, CopiesOfAControlStartWithoutListenersAndPointIntoThemselves) {
    GameObject& root = canvas();
    GameObject& item = rt.activeScene()->createTemplate("shopItem");
    item.addComponent<RectTransform>().anchor({0, 0}).setPivot({0, 0}).size({150, 150});
    item.addComponent<Image>("ui/item");
    Toggle& t = item.addComponent<Toggle>();
    // This points at the template's own child. A copy that kept the reference as it is would show
    // and hide the template's checkmark instead of its own.
    t.checkmark = Ref<GameObject>(rt.activeScene()->create("check", &item));
    int heard = 0;
    t.onValueChanged.add([&](bool) { ++heard; });

    GameObject& copy = instantiate(item, &root);
    copy.setName("red");
    Toggle& c = *copy.getComponent<Toggle>();
    EXPECT_EQ(c.checkmark.get(), copy.find("check"));
    EXPECT_EQ(c.onValueChanged.count(), 0);
    // The copy keeps the template's layout, 150 by 150 from the corner, so this is its middle. The
    // tap must change the copy alone: the template stays off and its listener hears nothing.
    tap({75, 75});
    EXPECT_TRUE(c.isOn());
    EXPECT_TRUE(copy.find("check")->activeSelf());
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(t.isOn());
}

}  // namespace
