/*
 * Shows a bundle's diamonds or gold, and lets a routine swap the two panels when it has both.
 */
#include "screens/collection/shop/BundleResources.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(BundleResources);

void BundleResources::show(model::AmountRange diamonds, model::AmountRange golds) {
    // Ends the swapping of an earlier call, which would otherwise go on beside the new one.
    stopRoutines();
    diamTxt->setText(model::amountRangeText(diamonds));
    goldTxt->setText(model::amountRangeText(golds));
    diamPanel->setActive(diamonds.most > 0);
    goldPanel->setActive(golds.most > 0);
    setActive(diamonds.most > 0 || golds.most > 0);
    if (diamonds.most > 0 && golds.most > 0)
        run(alternate());
}

Routine BundleResources::alternate() {
    // Runs until stopRoutines ends it. Diamonds come first, and each side stays for 2.4 seconds,
    // so a full round takes 4.8.
    for (bool showsDiamonds = true;; showsDiamonds = !showsDiamonds) {
        diamPanel->setActive(showsDiamonds);
        goldPanel->setActive(!showsDiamonds);
        tween::killAll(node());
        node().setScale(1.3f);
        tween::scale(node(), 1, 0.4f);
        co_await seconds(2.4f);
    }
}

} // namespace spotkick::view
