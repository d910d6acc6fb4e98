/*
 * Measures a label's text through UiSystem::measureText and draws it with a tinted copy of its
 * style, so drawing leaves the colours set on the label as they are.
 */
#include "engine/ui/label.hpp"

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

float Label::preferredWidth() const { return UiSystem::measureText(text_, style, 0).x; }

float Label::preferredHeightAt(float width) const {
    // A width of 0 means no limit, so text that does not wrap is measured unbroken.
    return UiSystem::measureText(text_, style, style.wrap ? width : 0).y;
}

void Label::draw(Painter& painter, const DrawContext& at) {
    if (text_.empty()) return;
    TextStyle s = style;
    s.color *= at.tint;
    s.outline *= at.tint;
    if (s.color.a <= 0) return;
    painter.text(text_, at.rect, s);
}

void Label::shownTexts(std::vector<std::string>& out) const {
    if (!text_.empty() && style.color.a > 0) out.push_back(text_);
}

}  // namespace engine
