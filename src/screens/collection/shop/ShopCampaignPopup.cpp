/*
 * Presents a single offer in the avatar panel or the mix panel, whichever suits it, and wires the
 * buy button to report the choice, start the purchase and close. An offer that the panel refuses
 * closes the popup before the button is set up.
 */
#include "screens/collection/shop/ShopCampaignPopup.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/collection/shop/OfferRules.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

using shell::ShopManager;

SPOTKICK_COMPONENT(ShopCampaignPopup);

static const Scene scenes[] = {{"ShopCampaign", [] { showCampaign(*ShopManager::getOfferBySlotId("s_0_0")); }},
                               {"ShopCampaignAvatar", [] { showCampaign(*ShopManager::getOfferBySlotId("s_0_1")); }}};

void ShopCampaignPopup::show(const model::BaseOffer& offer) {
    BasePopup::show({.animate = true});
    log::info("Campaing popup, offerId: {}, crossStoreId: {}", offer.id, offer.crossStoreId);

    const auto* avatarBundle = dynamic_cast<const model::AvatarBundleOffer*>(&offer);
    // A bundle with a negative avatarId has no avatar to show and goes to the mix panel, as does
    // an offer of another type.
    OfferPanel& panel =
        avatarBundle && avatarBundle->avatarId >= 0 ? static_cast<OfferPanel&>(*avatarPanel) : *mixPanel;
    panel.setActive(true);
    if (!panel.show(offer))
        return remove();
    showPrice(*buyBtn, offer);
    buyBtn->onClick.connect([this, id = offer.id] { buyCallback(id); });
}

void ShopCampaignPopup::buyCallback(int offerId) {
    AnalyticsManager::ButtonLog("buy", ButtonOn::Popup);
    selectAndBuy(offerId);
    remove();
}

void showCampaign(const model::BaseOffer& offer) {
    BasePopup::createPopup<ShopCampaignPopup>(PopupType::ShopCampaign).show(offer);
}

} // namespace spotkick::view
