/*
 * Works out a grid's columns and rows, its total size and each cell's place. shape() decides the
 * columns, contentSize() turns them into pixels, and arrangeChildren() uses both to set the
 * children's rect transforms and, if asked, its own height.
 */
#include "engine/ui/grid_layout.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 GridLayout::shape(int n, float width) const {
    if (n <= 0) return {0, 0};
    int cols = 1;
    switch (constraint) {
        case Constraint::FixedColumns: cols = std::max(1, count); break;
        // Rounds up so that all cells fit: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRows: cols = (n + std::max(1, count) - 1) / std::max(1, count); break;
        case Constraint::Flexible: {
            const float inner = width - padding.x - padding.z;
            // The last column has no spacing after it, so one spacing is added to the width first:
            // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
            cols = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
            cols = std::max(1, cols);
            break;
        }
    }
    // Fewer cells than columns narrow the grid, so that centring goes by the cells really there.
    cols = std::min(cols, n);
    return {cols, (n + cols - 1) / cols};
}

glm::vec2 GridLayout::contentSize(int n, float width) const {
    const glm::ivec2 s = shape(n, width);
    if (s.x == 0) return {padding.x + padding.z, padding.y + padding.w};
    return {padding.x + padding.z + s.x * cellSize.x + (s.x - 1) * spacing.x,
            padding.y + padding.w + s.y * cellSize.y + (s.y - 1) * spacing.y};
}

bool GridLayout::arrangeChildren(const Rect& own) {
    std::vector<RectTransform*> cells;
    for (GameObject* c : gameObject().children())
        if (c->activeSelf() && !c->destroying())
            if (auto* rt = c->getComponent<RectTransform>()) cells.push_back(rt);
    const int n = static_cast<int>(cells.size());
    const glm::ivec2 s = shape(n, own.w);
    const glm::vec2 content = contentSize(n, own.w);
    const float left = centre ? (own.w - content.x) / 2 + padding.x : padding.x;
    for (int i = 0; i < n; ++i) {
        const int col = i % std::max(1, s.x), row = i / std::max(1, s.x);
        RectTransform& rt = *cells[static_cast<std::size_t>(i)];
        // Anchor and pivot at the top left make the position below a plain offset from the
        // parent's corner.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.sizeDelta = cellSize;
        rt.setAnchoredPosition(
            {left + col * (cellSize.x + spacing.x), padding.y + row * (cellSize.y + spacing.y)});
    }
    if (!fitHeight) return false;
    RectTransform* self = getComponent<RectTransform>();
    // Differences under half a pixel are ignored, so rounding does not cause one resize after
    // another.
    if (!self || std::abs(own.h - content.y) < 0.5f) return false;
    self->sizeDelta.y += content.y - own.h;
    return true;
}

}  // namespace engine
