/*
 * Draws the avatar at start, so itemId must be set before then.
 */
#include "screens/collection/chests/ChestUnlockItemPanel.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ChestUnlockItemPanel);

void ChestUnlockItemPanel::start() {
    avatarItem->show(itemId, {});
}

} // namespace spotkick::view
