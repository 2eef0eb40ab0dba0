/*
 * Handles the buying of a shop offer, from finding it to handing over its contents. A standing
 * offer from the catalogue is bought as it is, while an offer of the player's own must still be
 * running and is used up first. Purchase then settles the price and lets the offer's type choose
 * what to give. Chests opened on the way gather in one list, which becomes the reply.
 */
#include "server/shop/Purchase.h"

#include "server/accounts/ChestReply.h"
#include "server/functions/Call.h"
#include "server/rewards/ChestSlots.h"

#include <climits>
#include <cmath>

namespace spotkick::server {

using namespace model;

namespace {

// Searches by the offer's own id, not by the key of the map. The pointer does not own the offer,
// and it is null if there is no match.
auto* offerIn(auto& offers, int id) {
    const auto found = std::ranges::find_if(offers, [&](const auto& entry) { return entry.second->id == id; });
    return found == offers.end() ? nullptr : found->second.get();
}

/// A player's own offer can be had once in its time, or once for each video that it allows.
void useUp(BaseOffer& offer) {
    if (offer.isPurchased)
        throw Refusal{refuseWith(ServerResponseCodes::OfferUsedUp)};
    // The cast gives null for an offer without videos, which is therefore used up at once. With a
    // limit of 3, the third use marks a video offer as purchased.
    auto* video = dynamic_cast<BaseVideoOffer*>(&offer);
    offer.isPurchased = !video || ++video->watchCount >= video->watchCountLimit;
}

/// A pack's discount is shown as extra diamonds, with halves rounded to even.
int withBonus(const BaseOffer& pack) {
    return pack.amount + static_cast<int>(std::nearbyint(pack.discount * (pack.amount / 100.0)));
}

} // namespace

Reply buyShopOffer(Call& call) {
    const int id = call.integer("offerId", 0, INT_MAX);
    Account account = call.account();
    if (const BaseOffer* standing = offerIn(call.catalogue().defaultOffers, id))
        return replyWith(Purchase(account, *standing).complete());

    BaseOffer* own = offerIn(account.shop().specialShopOffers, id);
    // An offer whose end time equals the present second is already over.
    require(own && own->endTime > call.now(), "no such offer");
    useUp(*own);
    return replyWith(Purchase(account, *own).complete());
}

std::vector<Chest> Purchase::complete() {
    if (offer.isPaid())
        notePayment();
    else
        account.pay(offer.require);
    deliver();
    return chests;
}

/// No money is taken, but the player's segment moves as if it had been.
void Purchase::notePayment() {
    UserShopState& shop = account.shop();
    addTo(shop.customerPaidAmount, offer.price);
    // The number of thresholds passed is the number of the segment. With thresholds 0, 10 and 50,
    // a total of 20 passes two and gives segment 2, while a total of exactly 10 passes one. A
    // count that has no segment becomes Kraken.
    const auto passed = std::ranges::count_if(account.catalogue().customerPaySegments,
                                              [&](int threshold) { return shop.customerPaidAmount > threshold; });
    shop.customerSegment = enumFromNumber<CustomerSegment>(passed).value_or(CustomerSegment::Kraken);
}

// The class of the offer must fit its type, because as() throws std::bad_cast if it does not.
void Purchase::deliver() {
    switch (offer.type) {
    case OfferType::DiamondBundle:
    case OfferType::AvatarBundle:
    case OfferType::MixBundle:
    case OfferType::PowerupBundle: return openBundle();
    case OfferType::Gold: return addTo(account.game().golds, offer.amount);
    case OfferType::Diamond: return addTo(account.game().diamonds, withBonus(offer));
    case OfferType::Powerup: return addTo(account.game().powerups[as<PowerupOffer>().powerType].amount, offer.amount);
    case OfferType::AvatarCard: return account.addCards(as<AvatarCardOffer>().avatarId, offer.amount);
    case OfferType::AdBundle: return chests.push_back(account.openChest(account.catalogue().videoChestId));
    case OfferType::Division: return doubleLastGolds();
    case OfferType::Energy: return giveEnergy();
    case OfferType::PowerupSlot: return unlockOnce(account.game().unlockedFeatures.ThirdPowerup);
    case OfferType::ChestOpen: return skipTimer(requestedSlot(account).id);
    case OfferType::ChestLastMatch: return openChestWithoutSlot();
    case OfferType::ExtraChestSlot: return unlockOnce(account.chests().extraSlot);
    case OfferType::ChestTimeAdBoost: return shortenTimer();
    }
}

// Whatever the kind of bundle, its contents come as chests, opened in the order listed.
void Purchase::openBundle() {
    for (const ChestModel& chest : as<BaseBundleOffer>().chestModels)
        chests.push_back(account.openChest(chest));
}

void Purchase::giveEnergy() {
    require(!account.hasFullEnergy(), "energy is full");
    account.addEnergy(offer.amount);
}

void Purchase::doubleLastGolds() {
    // Reading the amount also clears it, so the golds can be doubled once: 80 golds bring another
    // 80, and the next attempt finds 0.
    const int golds = std::exchange(account.ledger().doubleableGolds, 0);
    require(golds > 0 && as<DivisionOffer>().divisionOfferType == DivisionOfferType::DoubleGolds, "nothing to double");
    addTo(account.game().golds, golds);
}

void Purchase::unlockOnce(bool& isUnlocked) {
    // The exchange returns the former value, so the first purchase sets the flag and passes, and a
    // second one is refused.
    require(!std::exchange(isUnlocked, true), "already unlocked");
}

// The price follows from the seconds left on the timer and is charged here, apart from what
// complete() has already settled.
void Purchase::skipTimer(const std::string& slotKey) {
    const int seconds = account.chests().slots[slotKey].remainingTime(account.call().now());
    account.pay(as<BaseChestOpenOffer>().priceFor(seconds));
    chests.push_back(openSlot(account, slotKey));
}

void Purchase::openChestWithoutSlot() {
    const ChestSlot* last = account.chests().lastMatchSlot();
    // An empty id marks a last chest that found no slot; one that has a slot is opened through
    // ChestOpen instead.
    require(last && last->id.empty(), "no chest is left without a slot");
    skipTimer(ChestState::kLastMatchKey);
}

void Purchase::shortenTimer() {
    ChestSlot& slot = requestedSlot(account);
    const int now = account.call().now();
    require(slot.isStarted() && !slot.isReady(now), "no timer to shorten");
    require(slot.adWatchCount < account.catalogue().config.chestSlotAdCountLimit, "no video left for this chest");
    ++slot.adWatchCount;
    // The timer never ends before the present. With a reduction of 600, a chest with 1000 seconds
    // left keeps 400, and one with 300 left is ready now.
    slot.openTime = std::max(now, slot.openTime - as<ChestTimeAdBoostOffer>().reduceTime);
}

} // namespace spotkick::server
