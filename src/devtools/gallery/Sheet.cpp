/*
 * Loads gallery sheets and fills them with clones of a sample cell.
 */
#include "devtools/gallery/Sheet.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"

namespace spotkick::devtools {

Node& openSheet(const std::string& name) {
    return loadLayout("view/gallery/" + name, stage().root());
}

void fillCells(Node& sheet, size_t count, const std::function<void(Node&, size_t)>& fill) {
    Node& sample = *sheet.find("cell");
    for (size_t i = 0; i < count; ++i)
        fill(sample.clone(*sample.parent()), i);
    // Goes last, since every clone is made from it; with a count of 0 the sheet ends up without
    // cells.
    sample.destroy();
}

} // namespace spotkick::devtools
