/*
 * Counts frames until at least five seconds of wall clock have passed, turns the count into a
 * rate, and paints it on a label that the component builds for itself. Each update counts first
 * and draws after, so a new rate shows in the very frame that closes its window.
 */
#include "config/fps.hpp"

#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>
#include <chrono>

// The rate arrives already cut to a whole number, so 50.8 comes in as 50 and shows yellow.
engine::Color FPS::colorOf(std::int64_t fps) {
    if (fps >= 51) return engine::Color{0, 1, 0, 1};
    if (fps >= 41) return engine::Color{1, 1, 0, 1};
    return engine::Color{1, 0, 0, 1};
}

void FPS::UpdateTick() {
    ++mFrameCount;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    const std::int64_t ticks =
        std::chrono::duration_cast<Ticks>(engine::WallClock::now().time_since_epoch()).count();
    const std::int64_t now = TickToMilliSec(ticks);
    // Zero means no window has begun. Without this the first call would measure from the clock's
    // epoch.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    if (now - mLastFrameTime < kWindowMillis) return;
    // Divides by the time really passed, not the nominal window: 303 frames over 5050 ms give 60.
    mLastFps = static_cast<std::int64_t>(static_cast<double>(mFrameCount) * 1000.0 /
                                         static_cast<double>(now - mLastFrameTime));
    mFrameCount = 0;
    mLastFrameTime = now;
}

void FPS::DrawFps() {
    engine::Label* label = label_.get();
    if (!label) return;
    label->setText(fmt::format("fps: {}", mLastFps.get()));
    label->style.color = colorOf(mLastFps);
}

void FPS::awake() {
    if (label_) return;
    engine::GameObject& canvas = engine::createObject("FPSCanvas", &gameObject());
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortOrder = engine::Canvas::kOverlayOrder - 1;
    engine::GameObject& text = engine::createUiObject("fps", canvas);
    text.getComponent<engine::RectTransform>()->anchor({0, 0}).setPivot({0, 0}).size({128, 48}).at({50, 32});
    auto& label = text.addComponent<engine::Label>("fps: 0", 30);
    label.style.align = engine::HAlign::Left;
    label.style.outline = engine::Color{0, 0, 0, 0.6f};
    label.style.outlineWidth = 2;
    label_ = engine::Ref<engine::Label>(&label);
}

void FPS::update() {
    UpdateTick();
    DrawFps();
}
