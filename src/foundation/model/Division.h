#pragma once

#include "foundation/model/PrizeData.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

/// A league division with its thresholds, its prizes and the player's standing in it.
struct Division {
    int level = 0;
    std::string name;
    int staysOnPoints = 0;
    int promotePoints = 0;
    int championPoints = 0;
    PrizeData staysOnPrize;
    PrizeData promotePrize;
    PrizeData champPrize;
    int userPoints = 0;
    int remainMatchCount = 0;
    bool isStaysOnRewarded = false;
    bool isPromoteRewarded = false;
    bool isChampionRewarded = false;

    std::string title() const { return Translate("DIVISION_" + std::to_string(level) + "_NAME"); }

    /// 2 as champion, 1 when promoted, 0 when staying and -1 when relegated.
    int getDivisionStatus() const {
        if (userPoints >= championPoints)
            return 2;
        if (userPoints >= promotePoints)
            return 1;
        return userPoints < staysOnPoints ? -1 : 0;
    }
};
BOOST_DESCRIBE_STRUCT(Division, (),
                      (level, name, staysOnPoints, promotePoints, championPoints, staysOnPrize, promotePrize,
                       champPrize, userPoints, remainMatchCount, isStaysOnRewarded, isPromoteRewarded,
                       isChampionRewarded))

} // namespace spotkick::model
