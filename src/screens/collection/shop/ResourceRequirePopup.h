#pragma once

#include "foundation/model/BaseOffer.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UiRoot.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/collection/shop/ShopPopup.h"

namespace spotkick::view {

/// Says that gold, diamonds or cards are lacking, and offers the nearest remedy and the way to the shop.
class ResourceRequirePopup : public BasePopup {
public:
    static ResourceRequirePopup& create() { return createPopup<ResourceRequirePopup>(PopupType::ResourceRequire); }

    void show(Currency currency, int missingAmount);
    void showCardRequire(int missingCards);

private:
    using BasePopup::show;
    void open(std::string desc, std::string_view picture, ShopTab tab);
    void propose(const model::BaseOffer& offer, CustomButton& buyBtn);

    Child<CustomButton> visitBtn{this, "visitBtn"};
    Child<CustomButton> priceBtn{this, "buyWithCurrencyBtn"};
    Child<CustomButton> diamBtn{this, "buyWithDiamondBtn"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Text> amountTxt{this, "amountTxt"};
    Child<Image> img{this, "img"};
};

} // namespace spotkick::view
