// A one-line text field. A tap gives it the focus; the focused field takes the text typed this
// frame and Backspace, and Return or a tap elsewhere ends the edit. The placeholder shows while
// it is empty. The game names its fields "input".
#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/selectable.hpp"

#include <string>
#include <string_view>

namespace engine {

class InputField : public Behaviour<InputField, Selectable> {
public:
    InputField() { style.align = HAlign::Left; }

    TextStyle style;
    std::string placeholder;
    Color placeholderColor{1, 1, 1, 0.5f};
    int maxLength = 0;  // in characters; 0 for no limit
    float padding = 16;
    // A long text shrinks no smaller than this share of the style's size; past that the field
    // shows the end of the text, where the caret is, behind "...". The whole text is kept.
    float leastScale = 0.75f;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text without telling listeners, cut to the maximum length.
    void setText(std::string text);

    bool focused() const { return focused_; }
    // Typing into the field, as the interface system does for the focused one.
    void type(std::string_view utf8);
    void backspace();

    void draw(Painter& painter, const DrawContext& at) override;
    void shownTexts(std::vector<std::string>& out) const override;
    // What the field draws of its text in this width, and the style it draws it with.
    std::string visibleText(float width, TextStyle& s) const;
    void uiUpdate(float dt) override;
    void pointerDown(const PointerEvent&) override { pressed_ = true; }
    void pointerUp(const PointerEvent&, bool) override { pressed_ = false; }
    void pointerCancel() override { pressed_ = false; }

private:
    friend class UiSystem;
    void setFocused(bool focused);

    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0;
};

// UTF-8 for the field: characters, not bytes, count against the limit.
std::size_t utf8Length(std::string_view s);
void utf8PopBack(std::string& s);

}  // namespace engine
