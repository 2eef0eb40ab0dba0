/*
 * Looks up a chest slot and carries out what a player can do with it. Lookups read the live season
 * state and the shop's offers. Actions check on the client first, then send a request or set up a
 * match; none of them changes a slot here. An empty key takes the last match's chest through the
 * same lookups.
 */
#include "screens/collection/chests/ChestSlotActions.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/HelperFunctions.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "shell/ShopManager.h"
#include "shell/Tours.h"

namespace spotkick::view {

using namespace model;
using shell::ShopManager;

// Null when the shop has no such offer, so callers must check before use.
static const BaseOffer* openOffer(const std::string& slotId) {
    return ShopManager::getOfferById(slotId.empty() ? offerId::kOpenLastMatchChest : offerId::kOpenChest);
}

const ChestState& ChestSlotActions::chestState() {
    return DataProxy::userState().seasonState.chestState;
}

const ChestSlot* ChestSlotActions::slotOf(const std::string& slotId) {
    return slotId.empty() ? chestState().lastMatchSlot() : chestState().slots.find(slotId);
}

std::optional<RequirementData> ChestSlotActions::openPrice(const std::string& slotId) {
    const BaseOffer* offer = openOffer(slotId);
    const ChestSlot* slot = slotOf(slotId);
    if (!offer || !slot)
        return std::nullopt;
    return offer->getOfferTimeRequire(*slot);
}

std::optional<std::string> ChestSlotActions::timeSavedByVideo() {
    const auto* offer =
        dynamic_cast<const ChestTimeAdBoostOffer*>(ShopManager::getOfferById(offerId::kChestTimeForVideo));
    if (!offer)
        return std::nullopt;
    // Rounds up to whole minutes: 90 seconds give (90 + 59) / 60 = 2.
    return Translate("SHORT_MINUTES", (offer->reduceTime + kSecondsPerMinute - 1) / kSecondsPerMinute);
}

void ChestSlotActions::start(const std::string& slotId, std::function<void()> onStarted) {
    if (chestState().getWaitingChestSlot()) {
        showAlert(Translate("ANOTHER_CHEST_SLOT_STARTED_ALERT"));
        return;
    }
    // A failed request ends quietly, and onStarted is not called.
    net::backEnd().callStartMatchRewardchest(slotId, [onStarted](bool success, const net::Reply&) {
        if (!success)
            return;
        shell::Tours::next();
        showNotice(Translate("CHEST_SLOT_STARTED_NOTIF"));
        onStarted();
    });
}

bool ChestSlotActions::openNow(const std::string& slotId) {
    const std::optional price = openPrice(slotId);
    // A price proves that both offer and slot exist, which makes the dereference below valid.
    if (!price || !ResourceControl(*price))
        return false;
    ShopManager::instance().callBuyOffer(*openOffer(slotId),
                                         slotId.empty() ? platform::Form{} : platform::Form{{"slot", slotId}});
    // True means that the purchase was requested, not that it succeeded.
    return true;
}

bool ChestSlotActions::play() {
    if (!net::ServerConnector::isReachable()) {
        showAlert(Translate("CHECK_CONNECTION"));
        return false;
    }
    if (UserGameState::getEnergyAmount() <= 0) {
        openPopup(PopupType::NoEnergy);
        return false;
    }
    net::NetClientManager::instance().setupMatch(net::NetClientManager::MatchAccess::Public);
    return true;
}

} // namespace spotkick::view
