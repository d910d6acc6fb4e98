// Places its object's active children in a grid of equal cells, row by row from the top left:
// the shop's items, the parking places. Either the number of columns or of rows is fixed, or as
// many columns as fit the width. It can grow its own height to its rows, for use in a list.
#pragma once

#include "engine/object/component.hpp"
#include "engine/ui/widget.hpp"

#include <glm/glm.hpp>

namespace engine {

class GridLayout : public Behaviour<GridLayout>, public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    glm::vec4 padding{0, 0, 0, 0};  // left, top, right, bottom
    Constraint constraint = Constraint::Flexible;
    int count = 1;           // columns or rows, by the constraint
    bool centre = false;     // centre the grid across the width
    bool fitHeight = false;  // grow or shrink the object's own height to the rows

    // Columns and rows for n cells in a width.
    glm::ivec2 shape(int n, float width) const;
    glm::vec2 contentSize(int n, float width) const;

    bool arrangeChildren(const Rect& own) override;
};

}  // namespace engine
