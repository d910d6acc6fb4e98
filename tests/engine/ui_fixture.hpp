// A live runtime with the interface system, a recording painter as its measure, and a portrait
// screen; widgets are placed by their top-left corner and the pointer is fed a frame at a time.
#pragma once

#include "recording_painter.hpp"

#include "engine/core/class_state.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

namespace testing_support {

// Declaration order matters: ui is constructed from rt, so rt has to come before it.
struct UiFixture : ::testing::Test {
    engine::Runtime rt;
    engine::UiSystem ui{rt};
    RecordingPainter painter;

    // Class state and input are static and outlive any one test, so both are reset before the
    // scene is loaded. The screen size is set after the input reset, and an empty scene is loaded
    // because canvas() creates its object without naming one.
    UiFixture() {
        engine::ClassStateRegistry::resetAll();
        engine::Input::reset();
        engine::Input::setScreenSize({720, 1280});
        ui.setMeasurer(&painter);
        rt.registerScene("test", [](engine::Scene&) {});
        rt.loadSceneNow("test");
    }
    // Clears a finger or key that a test left down, which would otherwise reach whatever runs next
    // in the process.
    ~UiFixture() override { engine::Input::reset(); }

    engine::GameObject& canvas(int sortOrder = 0) {
        engine::GameObject& c = engine::createObject("canvas");
        c.addComponent<engine::RectTransform>();
        c.addComponent<engine::Canvas>().sortOrder = sortOrder;
        return c;
    }
    // An object whose rectangle is (x, y, w, h) in its parent's.
    static engine::GameObject& place(engine::GameObject& parent, std::string name, float x, float y, float w,
                                     float h) {
        engine::GameObject& o = engine::createUiObject(std::move(name), parent);
        // With both anchors and the pivot at the top left corner, the size is the full size and
        // the position is the offset of that corner. So (100, 200, 400, 600) under a full-screen
        // canvas gives just that rectangle on screen.
        o.getComponent<engine::RectTransform>()->anchor({0, 0}).setPivot({0, 0}).size({w, h}).at({x, y});
        return o;
    }
    static engine::Button& button(engine::GameObject& parent, std::string name, float x, float y,
                                  float w = 200, float h = 100) {
        engine::GameObject& o = place(parent, std::move(name), x, y, w, h);
        o.addComponent<engine::Image>("ui/button");
        return o.addComponent<engine::Button>();
    }
    // Counts the clicks of a button.
    static std::shared_ptr<int> counter(engine::Button& b) {
        // The listener holds its own share of the count, so it stays valid whichever of the button
        // and the test's copy goes first.
        auto n = std::make_shared<int>(0);
        b.onClick.add([n] { ++*n; });
        return n;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The runtime runs before the input frame is closed, so what was fed before the call
            // is still there for the first frame.
            rt.frame();
            engine::Input::endFrame();
        }
    }
    void press(glm::vec2 p) {
        engine::Input::pointerDown(p);
        frame();
    }
    void move(glm::vec2 p) {
        engine::Input::pointerMove(p);
        frame();
    }
    void release(glm::vec2 p) {
        engine::Input::pointerUp(p);
        frame();
    }
    void tap(glm::vec2 p) {
        // Down and up take a frame each, so the runtime sees the pointer held before it is let go.
        press(p);
        release(p);
    }
    void key(const std::string& name, bool down) {
        if (down)
            engine::Input::keyDown(name);
        else
            engine::Input::keyUp(name);
        frame();
    }
};

}  // namespace testing_support
