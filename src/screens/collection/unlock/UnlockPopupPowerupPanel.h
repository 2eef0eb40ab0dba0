#pragma once

#include "foundation/model/PowerupData.h"
#include "screens/collection/unlock/UnlockPanel.h"

namespace spotkick::view {

/// A new power-up, or an upgraded one with what it has gained.
class UnlockPopupPowerupPanel : public UnlockPanel {
public:
    void init(SkeletonView& celebration, model::PowerupType type, int oldLevel);

private:
    void showGains(model::PowerupData powerup, int oldLevel);

    Child<Text> descTxt{this, "descTxt"};
    Child<> upgradePanel{this, "upgradePanel"};
    Child<Text> timeTxt{this, "timeTxt"};
    Child<Text> fanTxt{this, "fanTxt"};
};

} // namespace spotkick::view
