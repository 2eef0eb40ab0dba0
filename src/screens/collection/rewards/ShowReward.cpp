#include "screens/collection/rewards/ShowReward.h"

#include <nlohmann/json.hpp>

#include "foundation/model/RecordText.h"
#include "screens/collection/chests/ChestPopup.h"
#include "screens/collection/rewards/ResourceRewardPopup.h"

namespace spotkick::view {

void showClaimedReward(const Json& reply, const model::PrizeData& prize, int forceImgType) {
    const auto chest = reply.find("chest");
    if (chest != reply.end() && chest->is_string())
        showChests({model::fromJsonText<model::Chest>(chest->get<std::string>())}, forceImgType);
    else
        showPrize(prize);
}

void showChests(std::vector<model::Chest> chests, int forceImgType) {
    if (!chests.empty())
        BasePopup::createPopup<ChestPopup>(PopupType::Chest).show(std::move(chests), 0, forceImgType);
}

void showPrize(const model::PrizeData& prize) {
    BasePopup::createPopup<ResourceRewardPopup>(PopupType::ResourceReward).show(prize);
}

} // namespace spotkick::view
