/*
 * Edits one line of UTF-8 text at its end and draws it with a blinking caret. Typing, deleting and
 * focus changes restart the caret's clock and tell the listeners. Lengths and cuts go by whole
 * characters, found from the lead bytes, so that no character is split. Drawing first asks
 * visibleText() which part fits, and the caret is then placed by that same text and style.
 */
#include "engine/ui/input_field.hpp"

#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters:
    // "é" is two bytes but counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void utf8PopBack(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes are removed until the lead byte has gone as well.
        if ((c & 0xC0) != 0x80) break;
    }
}

// Cuts to the limit but does not invoke onValueChanged, unlike typing.
void InputField::setText(std::string text) {
    text_ = std::move(text);
    if (maxLength > 0)
        while (utf8Length(text_) > static_cast<std::size_t>(maxLength)) utf8PopBack(text_);
}

void InputField::type(std::string_view utf8) {
    const std::string before = text_;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // One character at a time, so that the limit never cuts one in half.
        std::size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // A sequence cut short at the end of the input must not carry i past it.
        len = std::min(len, utf8.size() - i);
        if (c < 0x20 || c == 0x7F) {  // control characters never reach the text
            i += len;
            continue;
        }
        if (maxLength > 0 && utf8Length(text_) >= static_cast<std::size_t>(maxLength)) break;
        text_.append(utf8.substr(i, len));
        i += len;
    }
    caretClock_ = 0;
    // Input of control characters alone, or into a full field, changes nothing and stays silent.
    if (text_ != before) onValueChanged.invoke(text_);
}

void InputField::backspace() {
    if (text_.empty()) return;
    utf8PopBack(text_);
    caretClock_ = 0;
    onValueChanged.invoke(text_);
}

void InputField::setFocused(bool focused) {
    // Repeating the same state must not send onEndEdit a second time.
    if (focused_ == focused) return;
    focused_ = focused;
    caretClock_ = 0;
    if (!focused) onEndEdit.invoke(text_);
}

void InputField::uiUpdate(float dt) {
    Selectable::uiUpdate(dt);
    caretClock_ += dt;
}

// Gives the text to draw and may change s to suit it, so the caller has to measure and draw with
// that same s afterwards.
std::string InputField::visibleText(float width, TextStyle& s) const {
    if (text_.empty() || width <= 0) return text_;
    const float full = UiSystem::measureText(text_, s, 0).x;
    if (full <= width) return text_;
    const float least = std::max(1.0f, style.size * leastScale);
    // If the least size is 14, text of size 20 that is 250 wide in a 200 box needs 16 and is kept
    // whole; at 400 wide it would need 10, so its front is cut instead.
    if (s.size * width / full >= least) return text_;  // shrinking is still enough
    s.size = least;
    s.fit = false;
    std::string dots = "...";
    std::string_view tail = text_;
    // Dropping from the front keeps the end in view, where typing happens.
    while (!tail.empty()) {
        // Drop one whole character from the front.
        std::size_t k = 1;
        while (k < tail.size() && (static_cast<unsigned char>(tail[k]) & 0xC0) == 0x80) ++k;
        tail.remove_prefix(k);
        std::string shown = dots + std::string(tail);
        if (UiSystem::measureText(shown, s, 0).x <= width) return shown;
    }
    return dots;
}

void InputField::draw(Painter& painter, const DrawContext& at) {
    const Rect inner{at.rect.x + padding, at.rect.y, std::max(0.0f, at.rect.w - 2 * padding), at.rect.h};
    TextStyle s = style;
    s.wrap = false;
    s.markup = false;
    s.color *= at.tint;
    if (text_.empty()) {
        if (!placeholder.empty() && !focused_) {
            s.color = placeholderColor * at.tint;
            painter.text(placeholder, inner, s);
        }
    }
    const std::string shown = visibleText(inner.w, s);
    if (!shown.empty()) painter.text(shown, inner, s);
    // The caret blinks at the end of the text.
    if (focused_ && std::fmod(caretClock_, 1.0f) < 0.5f) {
        // Text left for shrinking is measured at its full size and can come out wider than the
        // box, so the width is capped below to keep the caret at the edge.
        const float w = shown.empty() ? 0 : UiSystem::measureText(shown, s, 0).x;
        float x = inner.x + std::min(w, inner.w);
        // Centred text ends half the free space before the right edge: 100 wide in 200 puts the
        // caret at 150.
        if (s.align == HAlign::Center) x = inner.x + (inner.w + std::min(w, inner.w)) / 2;
        if (s.align == HAlign::Right) x = inner.x + inner.w;
        const float h = s.size * 1.1f;
        painter.box(Rect{x + 2, at.rect.y + (at.rect.h - h) / 2, 3, h}, style.color * at.tint, 1);
    }
}

// Reports the full text even where drawing shows only its tail, and the placeholder under the same
// condition as draw().
void InputField::shownTexts(std::vector<std::string>& out) const {
    if (!text_.empty())
        out.push_back(text_);
    else if (!placeholder.empty() && !focused_)
        out.push_back(placeholder);
}

}  // namespace engine
