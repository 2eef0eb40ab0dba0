/*
 * Works out where the cells of a list lie and which entry a recycled item shows. It relies on a
 * positive perLine and poolSize.
 */
#include "foundation/widgets/CellGrid.h"

namespace spotkick::view {

Vec2 CellGrid::sizeFor(int items) const {
    Vec2 cells = Vec2::all(static_cast<float>(perLine));
    cells[axis] = static_cast<float>(lineCount(items));
    return cell * cells;
}

void CellGrid::place(Node& item, int index) const {
    Vec2 cells = Vec2::all(static_cast<float>(index % perLine));
    cells[axis] = std::floor(static_cast<float>(index) / perLine);

    Placement placement = item.placement();
    // A stretching size is relative to its anchors, which shrink to a point below, so the cell's
    // size is added: -10 in a cell of 100 becomes 90.
    for (const int side : {0, 1})
        if (placement.stretches(side))
            placement.sizeDelta[side] += cell[side];
    placement.anchorMin = placement.anchorMax = {0, 1};
    placement.pivot = {0.5f, 0.5f};
    // The parent's top left corner is the origin and y points up. With 3 to a line and cells of
    // 100, index 4 of a vertical list lies at (150, -150).
    placement.anchoredPosition = cell * (cells + Vec2::all(0.5f)) * Vec2{1, -1};
    item.setPlacement(placement);
}

int CellGrid::recycledIndex(int slot, int poolSize, int items, float offset) const {
    const int firstLine = static_cast<int>(std::ceil(offset / std::max(cell[axis], 1.0f))) - 1;
    const int first = std::clamp(firstLine * perLine, 0, std::max(items - poolSize, 0));
    // The second remainder keeps the result positive. With a pool of 5 and first at 4, slot 1
    // shows index 6, while slot 4 keeps index 4.
    return first + ((slot - first) % poolSize + poolSize) % poolSize;
}

} // namespace spotkick::view
