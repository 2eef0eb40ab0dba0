#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/collection/chests/ChestVisual.h"
#include "screens/home/missions/DailyMissionPanel.h"

namespace spotkick::view {

/// The three steps of the day's mission, and the chest for claiming them all. It redraws only after its own claims.
class DailyMissionPopup : public BasePopup {
public:
    void show(PopupOptions = {}) override;

private:
    void fixedUpdate() override;
    void updateVisual();
    void showGrandPrize(const model::Mission& mission);
    void claimGrandPrize();
    void goBtnHandler();

    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<> missionPanel{this, "missionPanel"};
    Child<> emptyPanel{this, "emptyPanel"};
    Child<Text> missionTitleTxt{this, "missionTitleTxt"};
    Child<Text> missionDescTxt{this, "missionDescTxt"};
    Child<Text> timeTxt{this, "timeTxt"};
    Child<Text> statTxt{this, "grandPanel/statTxt"};
    Child<Button> grandRewardClaimBtn{this, "grandRewardClaimBtn"};
    Child<> glowImg{this, "glowImg"};
    Child<ChestVisual> chestVisual{this, "grandPanel/chestVisual"};
    Child<StandardBar> progressBar{this, "grandPanel/progressBar"};
    std::vector<DailyMissionPanel*> eventPanels;
    int missionId = 0;
    int endTime = 0;
};

} // namespace spotkick::view
