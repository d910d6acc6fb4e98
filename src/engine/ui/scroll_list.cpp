/*
 * Stacks a list's active children from the top, keeps the scroll offset within the content and
 * shifts the rows by it. The content and view heights are taken in arrangeChildren(); a scroll
 * change between layouts is clamped to the heights of the last one, and the rows move at the next.
 */
#include "engine/ui/scroll_list.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace engine {

float ScrollList::maxScroll() const { return std::max(0.0f, content_ - view_); }

void ScrollList::setScroll(float pixels) {
    scroll_ = std::clamp(pixels, 0.0f, maxScroll());
    // Half a pixel of slack, so that a rounding difference does not count as having left the end.
    atEnd_ = scroll_ >= maxScroll() - 0.5f;
}

GameObject& ScrollList::addText(std::string text, const TextStyle& style) {
    GameObject& line = createUiObject("line", gameObject());
    Label& l = line.addComponent<Label>();
    l.setText(std::move(text));
    l.style = style;
    l.style.wrap = true;
    l.style.fit = false;
    // A starting height only; arrangeChildren() replaces it with the measured one.
    line.getComponent<RectTransform>()->sizeDelta.y = style.size * 1.3f;
    return line;
}

void ScrollList::clear() {
    for (GameObject* c : gameObject().children()) destroy(*c);
    scroll_ = 0;
    atEnd_ = true;
}

bool ScrollList::arrangeChildren(const Rect& own) {
    const float width = std::max(0.0f, own.w - padding.x - padding.z);
    // Read before the heights change: new lines raise maxScroll(), and by then the list would no
    // longer seem to be at its end.
    const bool wasAtEnd = atEnd_;
    float y = padding.y;
    bool first = true;
    std::vector<std::pair<RectTransform*, float>> rows;
    for (GameObject* c : gameObject().children()) {
        if (!c->activeSelf() || c->destroying()) continue;
        RectTransform* rt = c->getComponent<RectTransform>();
        if (!rt) continue;
        float h = rt->sizeDelta.y;
        if (const Label* l = c->getComponent<Label>(); l && l->style.wrap) {
            h = l->preferredHeightAt(width);
            rt->sizeDelta.y = h;
        }
        if (!first) y += spacing;
        first = false;
        rows.emplace_back(rt, y);
        y += h;
    }
    content_ = y + padding.w;
    view_ = own.h;
    if (stickToEnd && wasAtEnd) scroll_ = maxScroll();
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    atEnd_ = scroll_ >= maxScroll() - 0.5f;
    // Rows are placed in a second pass because scroll_ is settled only once the full height is
    // known.
    for (auto& [rt, top] : rows) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 0};
        rt->pivot = {0.5f, 0};
        rt->sizeDelta.x = -(padding.x + padding.z);
        // With 16 of padding on the left and 24 on the right, a row is 40 narrower than the list
        // and its centre lies 4 to the left.
        rt->setAnchoredPosition({(padding.x - padding.z) / 2, top - scroll_});
    }
    return false;
}

bool ScrollList::clipRect(Rect& out) const {
    out = screenRect();
    return true;
}

}  // namespace engine
