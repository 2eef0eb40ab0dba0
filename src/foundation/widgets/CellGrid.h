#pragma once

#include "engine/scene/Node.h"

namespace spotkick::view {

/// Equal cells in lines that follow each other down a list, or along it to the right.
struct CellGrid {
    Vec2 cell;
    int perLine = 1;
    /// The axis along which the lines follow each other.
    int axis = 1;

    int lineCount(int items) const { return (items + perLine - 1) / perLine; }
    int linesIn(Vec2 view) const { return static_cast<int>(std::ceil(view[axis] / std::max(cell[axis], 1.0f))); }
    Vec2 sizeFor(int items) const;
    /// Puts an item in the middle of its cell in its parent. One of size "*" takes the cell's, less its margin.
    void place(Node& item, int index) const;

    /// The index that one of `poolSize` recycled items shows at a scroll offset. It changes only when the item
    /// is more than a line out of view, so scrolling refills as few as it can.
    int recycledIndex(int slot, int poolSize, int items, float offset) const;
};

} // namespace spotkick::view
