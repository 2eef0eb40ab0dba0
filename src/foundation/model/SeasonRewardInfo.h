#pragma once

#include "foundation/model/PrizeData.h"
#include "foundation/model/SeasonMemberRecord.h"
#include "foundation/model/TeamInfoData.h"

namespace spotkick::model {

/// What matches and final ranks pay at one season level.
struct SeasonRewardInfo {
    int commonChestId = 0;
    int rareChestId = 0;
    int epicChestId = 0;
    int legendChestId = 0;
    /// The least and the most chests won from one chest of that rarity to the next.
    std::vector<int> rareMinMax;
    std::vector<int> epicMinMax;
    std::vector<int> legendMinMax;
    /// Seconds that a chest of that rarity takes to open.
    int commonNeedsTime = 0;
    int rareNeedsTime = 0;
    int epicNeedsTime = 0;
    int legendNeedsTime = 0;
    int fanPerGoal = 0;
    int goldPerGoal = 0;
    int fanForDraw = 0;
    int goldForDraw = 0;
    int fanForWin = 0;
    int goldForWin = 0;
    std::vector<PrizeData> userRankRewards;
    std::vector<PrizeData> clubRankRewards;

    /// The fans and gold of a match, before the stadium's bonus.
    PrizeData matchReward(MatchOutcome outcome, int goalsScored) const {
        constexpr int kMostPaidGoals = 10;
        const int goals = goalsScored < kMostPaidGoals ? goalsScored : kMostPaidGoals;
        const auto forResult = [&](int win, int draw) {
            return outcome == MatchOutcome::Win ? win : outcome == MatchOutcome::Draw ? draw : 0;
        };
        return {.golds = forResult(goldForWin, goldForDraw) + goldPerGoal * goals,
                .fans = forResult(fanForWin, fanForDraw) + fanPerGoal * goals};
    }

    /// The first prize whose group holds the rank, or null.
    const PrizeData* rankReward(int rank, SeasonType type) const {
        for (const PrizeData& prize : type == SeasonType::Users ? userRankRewards : clubRankRewards)
            if (prize.groupMin <= rank && rank <= prize.groupMax)
                return &prize;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(SeasonRewardInfo, (),
                      (commonChestId, rareChestId, epicChestId, legendChestId, rareMinMax, epicMinMax, legendMinMax,
                       commonNeedsTime, rareNeedsTime, epicNeedsTime, legendNeedsTime, fanPerGoal, goldPerGoal,
                       fanForDraw, goldForDraw, fanForWin, goldForWin, userRankRewards, clubRankRewards))

} // namespace spotkick::model
