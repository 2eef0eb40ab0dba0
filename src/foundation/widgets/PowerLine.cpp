/*
 * Reads the fill ratio from the layout, which start then gives to the bar.
 */
#include "foundation/widgets/PowerLine.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(PowerLine);

void PowerLine::configure(const Attributes& attributes) {
    attributes.read("powerRatio", powerRatio);
}

} // namespace spotkick::view
