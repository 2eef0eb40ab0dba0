/*
 * Finds offers in two tables, the default ones of the game data and the special ones of the
 * player's state, and carries a purchase from the check of means to the handling of the reply. The
 * lookups give bare pointers into those tables, for use at once, while a purchase holds a copy
 * until its reply comes. callBuyOffer marks the offer as pending, and the reply lifts that mark
 * before showBuyProductComplete or reportFailure emits onBuyProduct. After init's delay the shop
 * reports whether it is ready and may suggest a campaign.
 */
#include "shell/ShopManager.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/HelperFunctions.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "shell/Tours.h"

namespace spotkick::shell {
namespace {

using namespace model;
using OfferList = ShopManager::OfferList;

constexpr float kSecondsToReady = 0.5f;

const Offers& specialOffers() {
    return DataProxy::userState().shopState.specialShopOffers;
}

// Empty slots are left out, so callers can use each pointer in the list without a null check.
OfferList listOf(const Offers& offers) {
    OfferList list;
    for (const auto& [slot, offer] : offers)
        if (offer)
            list.push_back(offer.get());
    return list;
}

/// A copy that outlasts the live changes which a purchase sets off.
Polymorphic<BaseOffer> keep(const BaseOffer& offer) {
    // Searches by id, default offers first, so that the copy comes from the table's own holder.
    // The reference itself is wrapped only when neither table lists the id. as_const gives both
    // pointers the same type, which the braced list needs.
    for (const Offers* table : {&std::as_const(DataProxy::gameData().defaultOffers), &specialOffers()})
        for (const auto& [slot, listed] : *table)
            if (listed && listed->id == offer.id)
                return listed;
    return offer;
}

} // namespace

void ShopManager::init() {
    log::info("ShopManager init");
    after(*this, kSecondsToReady, [this] {
        // Both flags are set before the signal, which is emitted on failure too, so a listener has
        // to look at them to learn the outcome.
        isInitializedFailed = getAllOffers().empty();
        isShopInitialized = !isInitializedFailed;
        onShopInitialized.emit();
        if (isShopInitialized)
            controlCampaignPopup();
    });
}

OfferList ShopManager::getAllOffers() {
    OfferList all = listOf(DataProxy::gameData().defaultOffers);
    std::ranges::copy(listOf(specialOffers()), std::back_inserter(all));
    return all;
}

// If an id stands in both tables, the default offer is the one found, since getAllOffers lists
// those first.
const BaseOffer* ShopManager::getOfferById(int id) {
    for (const BaseOffer* offer : getAllOffers())
        if (offer->id == id)
            return offer;
    log::error("ShopManager Offer not found, offerId: {}", id);
    return nullptr;
}

const BaseOffer* ShopManager::findOfferInSlot(std::string_view slotId) {
    const auto* offer = specialOffers().find(slotId);
    // The default table is asked only when the special one lacks the slot altogether. A special
    // slot that is there but empty gives null.
    if (!offer)
        offer = DataProxy::gameData().defaultOffers.find(slotId);
    return offer ? offer->get() : nullptr;
}

const BaseOffer* ShopManager::getOfferBySlotId(std::string_view slotId) {
    const BaseOffer* offer = findOfferInSlot(slotId);
    if (!offer)
        log::error("ShopManager Offer not found, slotId: {}", slotId);
    return offer;
}

OfferList ShopManager::getOffersByType(OfferType type, Source source) {
    OfferList offers = source == Source::AllOffers ? getAllOffers() : listOf(specialOffers());
    std::erase_if(offers, [type](const BaseOffer* offer) { return offer->type != type; });
    return offers;
}

const BaseOffer* ShopManager::getOfferByNearAmountByType(int amount, OfferType type) {
    OfferList offers = getOffersByType(type, Source::AllOffers);
    std::erase_if(offers, [amount](const BaseOffer* offer) { return offer->amount < amount; });
    // With offers of 100, 200 and 500, an amount of 120 gives the one of 200. Of equal amounts the
    // first in the list wins, so a default offer goes before a special one.
    return offers.empty() ? nullptr : *std::ranges::min_element(offers, {}, &BaseOffer::amount);
}

OfferList ShopManager::getCampaignOffers() {
    OfferList offers = listOf(specialOffers());
    // One that has been bought in this period, or whose time is up, would only be refused.
    std::erase_if(offers, [now = DataProxy::timeInSeconds()](const BaseOffer* offer) {
        // The cast gives null for an offer that is not a bundle, and the test below then drops it.
        const auto* bundle = dynamic_cast<const BaseBundleOffer*>(offer);
        return !bundle || !bundle->isCampaign || bundle->isPurchased || (bundle->endTime > 0 && bundle->endTime <= now);
    });
    return offers;
}

void ShopManager::callBuyOffer(const BaseOffer& offer, const platform::Form& paramObj) {
    // The pending check comes first, so a second tap during a purchase does not bring up the
    // shortfall as well.
    if (std::ranges::count(offersBeingBought, offer.id) > 0 || !view::ResourceControl(offer.require))
        return;
    offersBeingBought.push_back(offer.id);
    // The reply comes later, when the caller's reference may no longer hold, so the callback owns
    // a copy.
    const auto onReply = [this, bought = keep(offer)](bool success, const net::Reply& reply) {
        // Lifted before the outcome is announced, so a listener of onBuyProduct can buy the same
        // offer again at once.
        std::erase(offersBeingBought, bought->id);
        success ? showBuyProductComplete(*bought, reply) : reportFailure(*bought, reply);
    };
    net::backEnd().callBuyShopOffer(offer.id, guard(onReply), paramObj);
}

void ShopManager::showBuyProductComplete(const BaseOffer& offer, const net::Reply& reply) {
    // Chests are announced through their own signal, and the plain success notice appears only
    // when there are none.
    if (const std::vector<Chest> chests = reply.chests(); !chests.empty()) {
        log::info("chests:  {}", reply.text("chests"));
        onChestsBought.emit(chests);
    } else {
        view::showNotice(Translate("BUY_SUCCESS"));
    }
    onBuyProduct.emit(true, offer, &reply.json());
    AnalyticsManager::ShopOfferAction(ShopOfferActionType::BuyCompleted, offer);
}

void ShopManager::reportFailure(const BaseOffer& offer, const net::Reply& reply) {
    onBuyProduct.emit(false, offer, nullptr);
    // An empty reply has no code or text to record, so only the signal tells of that failure. A
    // reply without a code is recorded as -1.
    if (!reply.empty())
        AnalyticsManager::ShopOfferAction(
            ShopOfferActionType::BuyFailed, offer,
            fmt::format("errorCode: {}, msg: {}", reply.integer("code").value_or(-1), reply.text("msg")));
}

// Suggests a campaign only on the main screen, with no tour running, no popup open and enough time
// played. Otherwise it gives up without trying again later.
void ShopManager::controlCampaignPopup() {
    if (!view::BaseScreen::isCurrent(view::ScreenType::Main) || Tours::isRunning() ||
        !view::BasePopup::popups().empty() ||
        UserSettings::instance().totalGameTime() < DataProxy::config().campaignPopupGameTime)
        return;
    if (const OfferList campaigns = getCampaignOffers(); !campaigns.empty())
        onCampaignChosen.emit(*stage().effectsRandom.pick(campaigns));
}

} // namespace spotkick::shell
