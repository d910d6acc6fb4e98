// A line or block of interface text. It is plain text unless the style asks for colour tags, so a
// player's name can never change how it is drawn. Its preferred size comes from the painter's own
// measure, so what callers fit around it (a toast's background) matches what is drawn.
#pragma once

#include "engine/render/tintable.hpp"
#include "engine/ui/widget.hpp"

#include <string>

namespace engine {

class Label : public Behaviour<Label, Widget>, public Tintable {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string text, float size = 32, Color c = kWhite) : Label() {
        text_ = std::move(text);
        style.size = size;
        style.color = c;
    }

    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    Color color() const override { return style.color; }
    void setColor(const Color& c) override { style.color = c; }

    // The size the text wants: one line for the width; for the height, broken at the laid-out
    // width when the label wraps.
    float preferredWidth() const;
    float preferredHeightAt(float width) const;

    void draw(Painter& painter, const DrawContext& at) override;
    void shownTexts(std::vector<std::string>& out) const override;

private:
    std::string text_;
};

}  // namespace engine
