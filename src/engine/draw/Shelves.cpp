/*
 * Fills a page in rows from the top, and never returns to a row once the next is begun.
 */
#include "engine/draw/Shelves.h"

#include <algorithm>
#include <utility>

namespace spotkick {

std::optional<Shelves::Corner> Shelves::place(int rectWidth, int rectHeight) {
    if (rectWidth > width)
        return std::nullopt;
    // On a page 100 wide with 70 taken, a width of 30 still fits and 31 begins a new row.
    if (x + rectWidth > width) {
        y += std::exchange(rowHeight, 0);
        x = 0;
    }
    if (y + rectHeight > height)
        return std::nullopt;
    const Corner corner{x, y};
    x += rectWidth;
    rowHeight = std::max(rowHeight, rectHeight);
    return corner;
}

} // namespace spotkick
