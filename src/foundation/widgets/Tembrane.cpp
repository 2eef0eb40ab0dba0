/*
 * Shows a long list with a small pool of cells. Show() measures the view, builds the grid and the
 * pool, and leaves the filling to recycle(), which also runs on each scroll and gives a cell new
 * data only when its index changes. The data source comes from init() and is held by plain
 * pointer, so it must outlive its use here.
 */
#include "foundation/widgets/Tembrane.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Stage.h"

namespace spotkick::view {
namespace {

constexpr int kSpareLines = 2;

} // namespace

SPOTKICK_COMPONENT(Tembrane);

void Tembrane::configure(const Attributes& attributes) {
    ScrollView::configure(attributes);
    attributes.read("itemCount", itemCount);
    attributes.read("segments", segments);
}

void Tembrane::awake() {
    ScrollView::awake();
    PrototypeCell->setActive(false);
    onScrolled.connect(*this, &Tembrane::recycle);
}

void Tembrane::Show(int startIndex, bool forceShow) {
    if (!DataSource)
        return;
    // A plain repeat keeps the cells, their indices and the scroll position; a change in the
    // number of items needs a forced call.
    if (isShownBefore && !forceShow) {
        for (ICell* cell : getCells())
            DataSource->UpdateCell(*cell);
        return;
    }
    // While this is false, layOut() does not call Show() again in the middle of the rebuilding.
    isShownBefore = false;
    for (const Entry& entry : std::exchange(pool, {}))
        entry.cell->node().destroy();
    stage().layOut();

    const Node& prototype = PrototypeCell->node();
    const int across = 1 - axis();
    const int perLine = std::max(segments, 1);
    // A view 600 across with 3 cells per line and a prototype of 100 gives a scale of 2.
    const float scale = node().size()[across] / perLine / std::max(prototype.size()[across], 1.0f);
    grid = {prototype.size() * scale, perLine, axis()};
    dataCount = DataSource->GetItemCount();
    content().setSize(grid.sizeFor(dataCount));
    const int startLine = std::max(startIndex, 0) / perLine;
    // The pool is still empty, so a recycle() set off by this scroll does nothing.
    setOffset(std::min(startLine * grid.cell[axis()], maxOffset()));

    // Enough for the lines in view and the spare ones, but the loop stops at one cell per item.
    const int poolSize = std::max(itemCount, perLine * (grid.linesIn(node().size()) + kSpareLines));
    while (std::ssize(pool) < std::min(poolSize, dataCount)) {
        Node& cell = prototype.clone(content());
        cell.name = "cell";
        cell.setScale(scale);
        cell.setActive(true);
        // The entry's index starts at -1, so recycle() fills the new cell on its first pass.
        pool.push_back({cell.get<ICell>()});
    }
    recycle();
    shownFor = node().size();
    isShownBefore = true;
}

// A new size changes the scale, so the cells are rebuilt from the line at the top: offset 450 with
// lines of 200 and 3 per line gives index 6.
void Tembrane::layOut() {
    if (isShownBefore && node().size() != shownFor)
        Show(static_cast<int>(offset() / std::max(grid.cell[axis()], 1.0f)) * grid.perLine, /*forceShow=*/true);
}

void Tembrane::recycle() {
    const int poolSize = static_cast<int>(pool.size());
    for (int slot = 0; slot < poolSize; ++slot) {
        const int index = grid.recycledIndex(slot, poolSize, dataCount, offset());
        // The new index is stored even when the cell is skipped. The source is asked for its count
        // again because dataCount dates from the last build.
        if (std::exchange(pool[slot].index, index) == index || index >= DataSource->GetItemCount())
            continue;
        grid.place(pool[slot].cell->node(), index);
        DataSource->SetCell(*pool[slot].cell, index);
    }
}

std::vector<ICell*> Tembrane::getCells() const {
    std::vector<ICell*> cells;
    for (const Entry& entry : pool)
        cells.push_back(entry.cell);
    return cells;
}

} // namespace spotkick::view
