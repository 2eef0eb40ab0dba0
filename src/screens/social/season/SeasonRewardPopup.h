/*
 * Declares the popup that sums up one ended season. Callers use the two static methods, which
 * choose the record and its type; showCommon stores the type and the prize, which the result text
 * and the claim handler read later.
 */
#pragma once

#include "foundation/model/SeasonMemberRecord.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/Photo.h"
#include "foundation/widgets/PlayerAvatar.h"
#include "screens/collection/rewards/RewardPanel.h"

namespace spotkick::view {

/// How the last season ended for the player or the club, and its prize to claim.
class SeasonRewardPopup : public BasePopup {
public:
    static void showUserLastSeason();
    static void showClubLastSeason();

private:
    void showCommon(const model::SeasonMemberRecord& record, model::SeasonType recordType);
    void showResult(const model::SeasonMemberRecord& record);
    void claimBtnHandler();

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> subTitleTxt{this, "subTitleTxt"};
    Child<Text> rankTxt{this, "rankTxt"};
    Child<Text> pointsTxt{this, "pointsTxt"};
    Child<Text> winRatioTxt{this, "winRatioTxt"};
    Child<CustomButton> claimBtn{this, "claimBtn"};
    Child<> rewardLight{this, "rewardLight"};
    Child<RewardPanel> rewardPanel{this, "rewardPanel"};
    Child<> clubFlag{this, "clubFlag"};
    Child<ClubLogo> clubLogo{this, "clubLogo"};
    Child<PlayerAvatar> pose{this, "pose"};
    Child<Image> arrow{this, "arrow"};
    Child<> confetti{this, "confetti"};
    // Set first in showCommon, because the prize lookup, the texts and the claim request depend on
    // it.
    model::SeasonType type{};
    // Empty when the rank earned nothing; the reward panel is given a pointer into it.
    std::optional<model::PrizeData> prize;
};

} // namespace spotkick::view
