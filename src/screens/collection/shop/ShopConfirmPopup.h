#pragma once

#include "foundation/model/BaseOffer.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/PlayerAvatar.h"

namespace spotkick::view {

/// Lists what an offer holds, and asks whether to buy it.
class ShopConfirmPopup : public BasePopup {
public:
    void show(const model::BaseOffer& offer, std::function<void()> onConfirmed);

private:
    using BasePopup::show;

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Image> img{this, "img"};
    Child<> poseImg{this, "poseImg"};
    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<CustomButton> priceBtn{this, "priceBtn"};
    Child<CustomButton> goldBtn{this, "goldBtn"};
    Child<CustomButton> diamBtn{this, "diamBtn"};
};

/// Creates and shows the popup.
void confirmPurchase(const model::BaseOffer& offer, std::function<void()> onConfirmed);

} // namespace spotkick::view
