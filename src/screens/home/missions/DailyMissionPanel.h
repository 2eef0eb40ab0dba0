#pragma once

#include "engine/controls/Button.h"
#include "foundation/model/Mission.h"
#include "foundation/widgets/StandardBar.h"
#include "screens/collection/rewards/RewardPanel.h"

namespace spotkick::view {

/// One step of the daily mission: its progress, its prize, and the way to play for it or to claim it.
class DailyMissionPanel : public Component {
public:
    void show(const model::MissionEvent& step, const model::Mission& mission);

    Child<Button> claimBtn{this, "claimBtn"};
    Child<Button> goBtn{this, "goBtn"};

private:
    Child<> rewardReadyBack{this, "rewardReadyBack"};
    Child<> tickImg{this, "tickImg"};
    Child<> tickGreenImg{this, "tickGreenImg"};
    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> statTxt{this, "statTxt"};
    Child<RewardPanel> rewardPanel{this, "rewardPanel"};
    Child<StandardBar> progressBar{this, "progressBar"};
};

} // namespace spotkick::view
