/*
 * Opens a menu beside a list row and keeps a copy of the row's look above the dimming.
 */
#include "screens/social/common/RowMenuPopover.h"

namespace spotkick::view {

void RowMenuPopover::showBeside(const Node& row) {
    // Stored before show(), because layOut() places both the copy and the arrow by it.
    rowCentre = row.toGlobal((row.rect().min + row.rect().max) / 2);
    focusItem->setSize(row.size());
    row.cloneLook(*focusItem).fillParent();
    show(rowCentre, {.showBlackOut = true});
}

void RowMenuPopover::onChoice(Button& button, std::function<void()> action) {
    button.onClick.connect([this, action = std::move(action)] {
        action();
        close();
    });
}

void RowMenuPopover::layOut() {
    BasePopover::layOut();
    focusItem->setGlobalPosition(rowCentre);
    // Only the height follows the row; the arrow keeps its x.
    arrow->setGlobalPosition({arrow->globalPosition().x, rowCentre.y});
}

} // namespace spotkick::view
