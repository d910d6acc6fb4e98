#include "config/status_line.hpp"

#include "config/text.hpp"

#include "engine/core/color.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace {

// A pill behind the text keeps white letters readable over any scene, and covers what the scene
// has up there (balances, titles) rather than mixing with it.
constexpr engine::Color kBackdrop = engine::rgba(0x1d2b3af2);
constexpr engine::Color kText = engine::kWhite;
constexpr engine::Color kTextRim = engine::rgba(0x0d1620ff);
// A line wider than its place may use the screen's width but this margin at each side.
constexpr float kSideMargin = 16;

float now() { return engine::Runtime::exists() ? engine::Time::time() : 0.0f; }

void setNotice(const std::string& text) {
    StatusLine::labelMsg = text;
    StatusLine::lastChangeMsgTime = now();
}

}  // namespace

void StatusLine::info(const std::string& text) { setNotice(text); }
void StatusLine::err(const std::string& text) { setNotice(text); }

bool StatusLine::showing() { return now() < lastChangeMsgTime.get() + kShowSeconds; }

std::string StatusLine::shownText() { return showing() ? cut(labelMsg.get()) : std::string(); }

std::string StatusLine::cut(std::string_view text) {
    if (config::utf8Length(text) < kMaxChars) return std::string(text);
    return config::utf8Prefix(text, kMaxChars) + "......";
}

int StatusLine::fontSize(glm::vec2 screen) { return static_cast<int>(screen.y * 0.04f); }

engine::Rect StatusLine::lineRect(glm::vec2 screen) {
    return {0.3f * screen.x, 0.05f * screen.y, 0.4f * screen.x, 0.05f * screen.y};
}

engine::Rect StatusLine::bandRect(glm::vec2 screen) {
    const engine::Rect line = lineRect(screen);
    return {kSideMargin, line.y, screen.x - 2 * kSideMargin, line.h};
}

StatusLine& StatusLine::ensure(engine::GameObject& overlay) {
    if (StatusLine* line = instance.get().get()) return *line;
    engine::GameObject& o = engine::createUiObject("statusLine", overlay);
    o.getComponent<engine::RectTransform>()->stretch();
    return o.addComponent<StatusLine>();
}

void StatusLine::awake() { instance = engine::Ref<StatusLine>(this); }

void StatusLine::draw(engine::Painter& painter, const engine::DrawContext& at) {
    const std::string text = shownText();
    if (text.empty()) return;
    const glm::vec2 screen{at.rect.w, at.rect.h};
    const engine::Rect line = lineRect(screen);

    engine::TextStyle style;
    style.size = static_cast<float>(fontSize(screen));
    style.color = kText;
    style.align = engine::HAlign::Center;
    style.valign = engine::VAlign::Middle;
    style.bold = true;
    style.fit = true;
    style.outline = kTextRim;
    style.outlineWidth = std::max(1.0f, style.size * 0.06f);

    // Centred on its place; past the place's width it spreads over the band, and only a line
    // wider than that is made smaller. The backdrop hugs the text and keeps to the line's rows, so
    // that what a screen puts below them is never covered.
    const engine::Rect band = bandRect(screen);
    const float padX = std::min(style.size * 0.6f + 8, line.h / 2);
    const float room = band.w - 2 * padX;
    glm::vec2 size = painter.measureText(text, style, 0);
    if (size.x > room) {
        style.size = std::max(1.0f, std::floor(style.size * room / size.x));
        style.outlineWidth = std::max(1.0f, style.size * 0.06f);
        size = painter.measureText(text, style, 0);
    }
    const glm::vec2 centre = line.center();
    const float width = std::min(room, std::max(line.w, size.x));
    const engine::Rect textRect{centre.x - width / 2, line.y, width, line.h};
    const float boxWidth = std::min(band.w, std::min(size.x, room) + 2 * padX);
    const engine::Rect box{centre.x - boxWidth / 2, line.y, boxWidth, line.h};
    painter.box(box, kBackdrop, box.h / 2);
    painter.text(text, textRect, style);
}

void StatusLine::shownTexts(std::vector<std::string>& out) const {
    std::string text = shownText();
    if (!text.empty()) out.push_back(std::move(text));
}
