/*
 * Shows the picture of a chest with its count, so that two of a kind read as 2X.
 */
#include "screens/collection/shop/CampaignMixPanelItem.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(CampaignMixPanelItem);

void CampaignMixPanelItem::show(const model::ChestModel& model, int amount) {
    chestVis->show(model.imgType);
    chestAmountTxt->setText(std::to_string(amount) + "X");
}

} // namespace spotkick::view
