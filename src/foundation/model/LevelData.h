#pragma once

#include "foundation/model/PrizeData.h"

namespace spotkick::model {

/// One team level: the fans it takes and what it brings.
struct LevelData {
    int fans = 0;
    PrizeData prize;
    std::string unlockedFeature; ///< Empty, or the name of a flag of UnlockedFeatures.
    int gameItemId = -1;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (fans, prize, unlockedFeature, gameItemId))

} // namespace spotkick::model
