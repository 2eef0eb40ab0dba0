/*
 * Claims a drag that has so far moved mainly along the configured axis and passes it on through
 * signals, and declines the others.
 */
#include "foundation/widgets/DragEventBubbleConstraint.h"

#include "engine/layout/Attributes.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(DragEventBubbleConstraint);

void DragEventBubbleConstraint::configure(const Attributes& attributes) {
    attributes.read("isHorizontal", isHorizontal);
}

bool DragEventBubbleConstraint::onBeginDrag(const Touch& touch) {
    const float dx = std::abs(touch.position.x - touch.startPosition.x);
    const float dy = std::abs(touch.position.y - touch.startPosition.y);
    // The comparison is strict, so an exact diagonal, say 10 by 10, is declined on either setting.
    const bool taken = isHorizontal ? dx > dy : dy > dx;
    if (taken)
        onBeginDragHandler.emit(touch);
    return taken;
}

} // namespace spotkick::view
