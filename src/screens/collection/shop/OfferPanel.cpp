/*
 * Fills a panel from an offer: title, discount, cost, claimed state and countdown first, then
 * whatever the subclass adds through showContents. The subclass decides through accepts whether
 * the offer fits, and a refusal leaves the panel untouched. After that, fixedUpdate keeps the
 * remaining time current from the endTime that show stored.
 */
#include "screens/collection/shop/OfferPanel.h"

#include "engine/layout/Attributes.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/TimeFormat.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

using namespace model;

void OfferPanel::configure(const Attributes& attributes) {
    attributes.read("isOneTimePurchase", isOneTimePurchase);
    attributes.readChoice("countdown", countdown, {"standard", "chest"});
}

bool OfferPanel::show(const BaseOffer& offer) {
    if (!accepts(offer))
        return false;
    if (titleTxt)
        titleTxt->setText(offer.translatedTitle());
    fill(discountTxt, "%" + std::to_string(offer.discount));
    reveal(discountBubble, offer.isPaid() && offer.discount > 0);
    reveal(noAdsPanel, removesAdverts(offer));
    showCost(offer);

    const bool claimed = isClaimed(offer);
    reveal(claimPanel, claimed);
    reveal(cost, !claimed);
    if (Button* slot = node().get<Button>())
        slot->setInteractable(!claimed);

    // A chest's countdown tells the wait for the next one.
    endTime = offer.endTime;
    // With the chest countdown an unclaimed offer shows no time, even when endTime is set.
    reveal(timePanel, endTime > 0 && (claimed || countdown == Countdown::Standard));
    // Forgetting the last value makes the fixedUpdate below write the text at once, even if the
    // new offer has the same seconds left.
    shownSecondsLeft.reset();
    fixedUpdate();

    showContents(offer);
    return true;
}

void OfferPanel::showCost(const BaseOffer& offer) const {
    const bool inGame = !offer.isPaid() && !offer.isFreeCost;
    // Diamonds take precedence: 50 diamonds and 200 gold show only the diamond cost, and an offer
    // with neither shows the gold one.
    reveal(diamondCost, inGame && offer.require.diamonds > 0);
    reveal(goldCost, inGame && offer.require.diamonds <= 0);
    reveal(realCurrencyPanel, offer.isPaid());
    reveal(freeCost, !offer.isPaid() && offer.isFreeCost);
    fill(diamondCostTxt, ToFormatedDigit(offer.require.diamonds));
    fill(goldCostTxt, ToFormatedDigit(offer.require.golds));
    fill(newCostTxt, priceLabel(offer));
}

void OfferPanel::fixedUpdate() {
    const int left = endTime - DataProxy::timeInSeconds();
    // The text is rewritten only when the second changes; the exchange stores the new value while
    // handing back the old one to compare.
    if (endTime > 0 && std::exchange(shownSecondsLeft, left) != left)
        fill(timeTxt, countdown == Countdown::Chest ? chestCountdown(left) : ToTimeRemainStandard(left));
}

void OfferPanel::fill(const OptionalChild<Text>& text, std::string value) {
    if (text)
        text->setText(std::move(value));
}

void OfferPanel::reveal(const OptionalChild<>& part, bool shown) {
    if (part)
        part->setActive(shown);
}

} // namespace spotkick::view
