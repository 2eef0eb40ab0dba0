#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/BaseOffer.h"
#include "foundation/model/Friend.h"
#include "foundation/model/GameItem.h"
#include "foundation/model/LevelData.h"
#include "foundation/model/SeasonRewardInfo.h"
#include "foundation/model/SeasonSettings.h"

namespace spotkick::model {

using GameItems = OrderedMap<int, Polymorphic<GameItem>>;
/// Offers by their shop slot, such as "s_1_0".
using Offers = OrderedMap<std::string, Polymorphic<BaseOffer>>;

/// The catalogue: everything the game offers, the same for all players.
struct GameData {
    int serverTime = 0;
    std::vector<LevelData> levels;
    GameItems gameItems;
    std::vector<PowerupData> powerups;
    std::vector<int> customerPaySegments;
    Offers defaultOffers;
    std::vector<PrizeData> dailyRewards;
    std::vector<FriendGiftData> friendGiftRewards;
    SeasonSettings userSeasonSettings;
    SeasonSettings clubSeasonSettings;
    std::vector<SeasonRewardInfo> seasonRewardInfoByLevel;

    /// Null when there is no such item of that kind.
    template <class Kind = GameItem>
    const Kind* item(int id) const {
        const auto* found = gameItems.find(id);
        return found ? found->template as<Kind>() : nullptr;
    }
    const PowerupData* powerup(PowerupType type) const;

    int levelByFans(int fans) const;
    /// The first level that unlocks the feature or gives the item, or -1.
    int levelByFeature(std::string_view feature) const;
    int levelByItem(int id) const;

    const SeasonSettings& seasonSettings(SeasonType type) const;
    /// A level outside the table gets the nearest one.
    const SeasonRewardInfo& seasonRewards(int seasonLevel) const;
};
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (serverTime, levels, gameItems, powerups, customerPaySegments, defaultOffers, dailyRewards,
                       friendGiftRewards, userSeasonSettings, clubSeasonSettings, seasonRewardInfoByLevel))

} // namespace spotkick::model
