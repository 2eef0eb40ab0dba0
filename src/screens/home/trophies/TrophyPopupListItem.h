#pragma once

#include "engine/controls/Button.h"
#include "foundation/widgets/StandardBar.h"
#include "foundation/widgets/StarIndicator.h"
#include "foundation/widgets/Tembrane.h"
#include "screens/collection/rewards/RewardPanel.h"

namespace spotkick::view {

/// One trophy: a star for each step behind it, and the progress and the prize of the step that it has come to.
class TrophyPopupListItem : public ICell {
public:
    void init(int trophyId);
    void show();

private:
    void awake() override;
    void showPrize(model::PrizeData prize, bool claimable);

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Button> claimBtn{this, "claimBtn"};
    Child<> statePanel{this, "statePanel"};
    Child<> completePanel{this, "completePanel"};
    Child<> claimBack{this, "claimBack"};
    Child<> defaultBack{this, "defaultBack"};
    Child<Image> reward_1_bg{this, "reward_1_bg"};
    Child<Image> reward_2_bg{this, "reward_2_bg"};
    Child<RewardPanel> rewardPanel_1{this, "rewardPanel_1"};
    Child<RewardPanel> rewardPanel_2{this, "rewardPanel_2"};
    Child<StandardBar> progressBar{this, "progressBar"};
    Child<StarIndicator> starIndicator{this, "starIndicator"};
    int missionId = 0;
    int stepIndex = 0;
};

} // namespace spotkick::view
