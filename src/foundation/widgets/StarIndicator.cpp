/*
 * Switches on the children whose index is below the count, so 2 shows children 0 and 1.
 */
#include "foundation/widgets/StarIndicator.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(StarIndicator);

void StarIndicator::show(int count) const {
    for (int i = 0; i < node().childCount(); ++i)
        node().child(i).setActive(i < count);
}

} // namespace spotkick::view
