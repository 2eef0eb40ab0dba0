/*
 * Turns counts into bar fills from 0 to 1 and writes the numbers into whichever optional texts the
 * layout has.
 */
#include "foundation/widgets/StandardBar.h"

namespace spotkick::view {
namespace {

float fractionOf(int count, int total) {
    // The order of the tests keeps a total of 0 from being a divisor: 0 of 0 is empty, 1 of 0 is
    // full.
    return count <= 0 ? 0 : count >= total ? 1 : static_cast<float>(count) / total;
}

} // namespace

SPOTKICK_COMPONENT(StandardBar);

void StandardBar::show(int count, int totalCount, int nextCount) {
    if (nextBar) {
        nextBar->setActive(nextCount >= 0);
        nextBar->fill = fractionOf(nextCount, totalCount);
    }
    bar->fill = fractionOf(count, totalCount);
    if (count != 0)
        ratio = bar->fill;
    if (countTxt)
        countTxt->setText(std::to_string(count));
    if (totalCountTxt)
        totalCountTxt->setText(std::to_string(totalCount));
}

} // namespace spotkick::view
