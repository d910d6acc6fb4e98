// What the interface costs a frame: a busy screen of panels, buttons and labels laid out, hit by
// the pointer and drawn, and the driver's questions about it.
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

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

// Draws nothing; measures text as half its size a character.
struct NullPainter : Painter {
    int calls = 0;
    void sprite(std::string_view, const Rect&, const SpriteDraw&) override { ++calls; }
    void box(const Rect&, const Color&, float) override { ++calls; }
    void text(std::string_view, const Rect&, const TextStyle&) override { ++calls; }
    glm::vec2 measureText(std::string_view t, const TextStyle& s, float) override {
        return {0.5f * s.size * static_cast<float>(t.size()), s.size};
    }
    glm::vec2 spriteSize(std::string_view) override { return {64, 64}; }
    bool hasSprite(std::string_view) override { return true; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void pushOpacity(float) override {}
    void popOpacity() override {}
};

// Ten panels of 25 buttons, each with a label: 250 controls, 510 widgets.
struct Screen {
    Runtime rt;
    UiSystem ui{rt};
    NullPainter painter;
    Screen() {
        Input::reset();
        Input::setScreenSize({720, 1280});
        ui.setMeasurer(&painter);
        rt.registerScene("menu", [](Scene& s) {
            GameObject& root = s.create("canvas");
            root.addComponent<RectTransform>();
            root.addComponent<Canvas>();
            for (int p = 0; p < 10; ++p) {
                GameObject& panel = createUiObject("panel" + std::to_string(p), root);
                panel.getComponent<RectTransform>()->stretch(20, 20, 20, 20);
                panel.addComponent<PanelGroup>().raycastTarget = false;
                panel.addComponent<Image>("ui/panel").slice = 24;
                for (int b = 0; b < 25; ++b) {
                    GameObject& o = createUiObject("button" + std::to_string(p * 25 + b), panel);
                    o.getComponent<RectTransform>()->anchor({0, 0}).setPivot({0, 0}).size({120, 80}).at(
                        {20.0f + (b % 5) * 130.0f, 40.0f + static_cast<float>(b / 5) * 100.0f + p * 4.0f});
                    o.addComponent<Image>("ui/button");
                    o.addComponent<Button>();
                    GameObject& caption = createUiObject("caption", o);
                    caption.getComponent<RectTransform>()->stretch();
                    caption.addComponent<Label>("Play " + std::to_string(b), 28);
                }
            }
        });
        rt.loadSceneNow("menu");
        rt.frame();
    }
};

// A frame of the interface while a finger drags over it: layout, hit tests, feedback.
void BM_UiFrame(benchmark::State& state) {
    Screen s;
    Input::pointerDown({300, 300});
    float x = 300;
    for (auto _ : state) {
        x = x > 600 ? 100 : x + 7;
        Input::pointerMove({x, 400});
        s.ui.beforeFrame();
        Input::endFrame();
    }
    Input::reset();
}
BENCHMARK(BM_UiFrame)->Name("UI/Frame510Widgets")->Unit(benchmark::kMicrosecond);

void BM_UiDraw(benchmark::State& state) {
    Screen s;
    for (auto _ : state) s.ui.draw(s.painter);
    benchmark::DoNotOptimize(s.painter.calls);
}
BENCHMARK(BM_UiDraw)->Name("UI/Draw510Widgets")->Unit(benchmark::kMicrosecond);

// What `state` asks: every tappable control and every text.
void BM_UiDriverState(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.ui.tappableControls());
        benchmark::DoNotOptimize(s.ui.shownTexts());
    }
}
BENCHMARK(BM_UiDriverState)->Name("UI/DriverState250Controls")->Unit(benchmark::kMicrosecond);

}  // namespace
