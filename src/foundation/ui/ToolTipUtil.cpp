/*
 * Reads a text key and an offset from the layout, then lets a tap on its node open that tooltip at
 * the node's position plus the offset.
 */
#include "foundation/ui/ToolTipUtil.h"

#include "foundation/ui/ToolTipPopover.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ToolTipUtil);

void ToolTipUtil::configure(const Attributes& attributes) {
    attributes.read("langKey", langKey);
    attributes.read("posDiff", posDiff);
}

void ToolTipUtil::start() {
    // A node without a button is given one.
    Button* button = node().get<Button>();
    (button ? *button : node().add<Button>()).onClick.connect(*this, &ToolTipUtil::showToolTip);
}

void ToolTipUtil::showToolTip() const {
    view::showToolTip(node().globalPosition() + posDiff, langKey);
}

} // namespace spotkick::view
