#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/collection/shop/CampaignAvatarPanel.h"
#include "screens/collection/shop/CampaignMixPanel.h"

namespace spotkick::view {

/// Advertises one bundle outside the shop.
class ShopCampaignPopup : public BasePopup {
public:
    void show(const model::BaseOffer& offer);

private:
    using BasePopup::show;
    void buyCallback(int offerId);

    Child<CampaignMixPanel> mixPanel{this, "mixPanel"};
    Child<CampaignAvatarPanel> avatarPanel{this, "avatarPanel"};
    Child<CustomButton> buyBtn{this, "buyBtn"};
};

/// Creates and shows the popup.
void showCampaign(const model::BaseOffer& offer);

} // namespace spotkick::view
