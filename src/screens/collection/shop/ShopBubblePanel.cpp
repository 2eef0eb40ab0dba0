/*
 * Shows the discount or the no-adverts badge, and when both apply lets a routine swap them,
 * narrowing the badge to nothing to hide the change.
 */
#include "screens/collection/shop/ShopBubblePanel.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopBubblePanel);

void ShopBubblePanel::show(const model::BaseOffer& offer) {
    // A repeated show may interrupt a swap halfway, so the old routine and tween are stopped and
    // the scale is restored before anything else.
    stopRoutines();
    tween::killAll(node());
    node().setScale(1);
    const bool discounted = offer.discount > 0;
    discountPanel->setActive(discounted);
    noAdsPanel->setActive(!discounted && removesAdverts(offer));
    if (discounted && removesAdverts(offer))
        run(alternate());
}

Routine ShopBubblePanel::alternate() {
    // Starts with no adverts, as show has left the discount visible. One round takes 2 + 0.3 + 0.5
    // = 2.8 seconds, and the loop runs until it is stopped.
    for (bool showsDiscount = false;; showsDiscount = !showsDiscount) {
        co_await seconds(2);
        tween::scale(node(), {0, 1}, 0.3f);
        co_await seconds(0.3f);
        discountPanel->setActive(showsDiscount);
        noAdsPanel->setActive(!showsDiscount);
        tween::scale(node(), 1, 0.5f);
        co_await seconds(0.5f);
    }
}

} // namespace spotkick::view
