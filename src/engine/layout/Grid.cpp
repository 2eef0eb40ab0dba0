/*
 * Settles the cell size, the cells per row and the number of rows, lets the node fit that content,
 * then centres each child in its cell.
 */
#include "engine/layout/Grid.h"

namespace spotkick {

SPOTKICK_COMPONENT(Grid);

void Grid::configure(const Attributes& attributes) {
    Arrangement::configure(attributes);
    attributes.read("columns", columns);
    attributes.read("cell", cell);
}

void Grid::layOut() {
    const std::vector<Node*> list = items();
    const int count = static_cast<int>(list.size());
    Vec2 size = cell;
    if (cell == Vec2{})
        for (const Node* item : list)
            size = {std::max(size.x, item->size().x), std::max(size.y, item->size().y)};

    const Vec2 stride = size + gap;
    // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 wide with cells of
    // 100 and a gap of 10 gives 330 / 110 = 3.
    const float fitting = (node().size().x - padding.total().x + gap.x) / std::max(stride.x, 1.0f);
    const int perRow = std::max(1, columns > 0 ? columns : static_cast<int>(fitting));
    // Rounds up: 7 children at 3 per row need (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    // Without cells the formula would give minus one gap, hence the floor at 0.
    const auto extent = [&](int axis, int cells) { return std::max(0.0f, stride[axis] * cells - gap[axis]); };

    const Rect room = fitAround({extent(0, std::min(count, perRow)), extent(1, rows)});
    const float top = room.max.y - (room.size().y - extent(1, rows)) * (1 - align.y);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row counts its own cells here, so it is aligned by its own width.
        const float left = room.min.x + (room.size().x - extent(0, std::min(perRow, count - row * perRow))) * align.x;
        const Vec2 centre{left + stride.x * (i % perRow) + size.x / 2, top - stride.y * row - size.y / 2};
        list[i]->setPosition(centre - list[i]->rect().centre());
    }
}

} // namespace spotkick
