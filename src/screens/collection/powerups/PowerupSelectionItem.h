#pragma once

#include "foundation/widgets/CustomButton.h"
#include "screens/collection/powerups/PowerupItem.h"

namespace spotkick::view {

/// One power-up in the list of the selection popup, with what can be done with it.
class PowerupSelectionItem : public PowerupItem {
public:
    void show(const model::PowerupData& powerup, bool isSelected);

    Child<CustomButton> selectBtn{this, "selectBtn"};
    Child<CustomButton> upgradeBtn{this, "upgradeBtn"};
    Child<CustomButton> buyBtn{this, "buyBtn"};

private:
    using PowerupItem::show;
    void showLevels(const model::PowerupData& powerup);

    Child<> lockPanel{this, "lockPanel"};
    Child<Text> lockTxt{this, "lockPanel/txt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<> statsPnl{this, "statsPnl"};
    Child<> timeArrow{this, "timeArrow"};
    Child<Text> currLevelSecTxt{this, "currLevelSecTxt"};
    Child<Text> nextLevelSecTxt{this, "nextLevelSecTxt"};
};

} // namespace spotkick::view
