// A vertical list that scrolls by drag and by wheel and clips what lies outside it: the chat's
// lines, long rank lists. It stacks its active children from the top; a child with a label is as
// tall as its text at the list's width, any other keeps its own height.
#pragma once

#include "engine/render/painter.hpp"
#include "engine/ui/widget.hpp"

#include <string>

namespace engine {

class GameObject;

class ScrollList : public Behaviour<ScrollList, Widget>, public LayoutGroup {
public:
    float spacing = 8;
    glm::vec4 padding{16, 16, 16, 16};  // left, top, right, bottom
    float wheelStep = 60;               // pixels a wheel notch scrolls
    // Stays at the end when lines are added while it is there, as a chat does.
    bool stickToEnd = false;

    float scroll() const { return scroll_; }
    void setScroll(float pixels);
    void scrollBy(float pixels) { setScroll(scroll_ + pixels); }
    void scrollToEnd() { setScroll(maxScroll()); }
    float contentHeight() const { return content_; }
    float maxScroll() const;

    // A line of wrapped text at the end of the list.
    GameObject& addText(std::string text, const TextStyle& style);
    // Removes every line (at the end of the frame, as destroying does).
    void clear();

    bool arrangeChildren(const Rect& own) override;
    bool clipRect(Rect& out) const override;

    bool handlesPointer() const override { return true; }
    void pointerDrag(const PointerEvent& e) override { scrollBy(-e.delta.y); }

private:
    float scroll_ = 0;
    float content_ = 0;
    float view_ = 0;
    bool atEnd_ = true;
};

}  // namespace engine
