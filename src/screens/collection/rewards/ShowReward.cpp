/*
 * Chooses the popup for a reward: chests go to ChestPopup, anything else to ResourceRewardPopup.
 */
#include "screens/collection/rewards/ShowReward.h"

#include "screens/collection/chests/ChestPopup.h"
#include "screens/collection/rewards/ResourceRewardPopup.h"

namespace spotkick::view {

// A chest in the reply takes the place of the prize, which is then not shown; without one,
// forceImgType has no effect.
void showClaimedReward(const net::Reply& reply, const model::PrizeData& prize, int forceImgType) {
    if (const std::optional<model::Chest> chest = reply.chest())
        showChests({*chest}, forceImgType);
    else
        showPrize(prize);
}

void showChests(std::vector<model::Chest> chests, int forceImgType) {
    // An empty list opens no popup.
    if (!chests.empty())
        BasePopup::createPopup<ChestPopup>(PopupType::Chest).show(std::move(chests), 0, forceImgType);
}

void showPrize(const model::PrizeData& prize) {
    BasePopup::createPopup<ResourceRewardPopup>(PopupType::ResourceReward).show(prize);
}

} // namespace spotkick::view
