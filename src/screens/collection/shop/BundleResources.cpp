#include "screens/collection/shop/BundleResources.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "foundation/text/TextFormat.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(BundleResources);

void BundleResources::show(int diamonds, int golds) {
    stopRoutines();
    diamTxt->setText(ToFormatedDigit(diamonds));
    goldTxt->setText(ToFormatedDigit(golds));
    diamPanel->setActive(diamonds > 0);
    goldPanel->setActive(golds > 0);
    setActive(diamonds > 0 || golds > 0);
    if (diamonds > 0 && golds > 0)
        run(alternate());
}

Routine BundleResources::alternate() {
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
