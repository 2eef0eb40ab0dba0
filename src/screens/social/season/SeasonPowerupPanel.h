#pragma once

#include "screens/collection/powerups/PowerupSlotItem.h"

namespace spotkick::view {

/// The three power-ups that the next match starts with; a tap opens their selection.
class SeasonPowerupPanel : public Component {
public:
    void init();
    void updateVisual();

private:
    Child<Button> powerupBtn{this, "powerupBtn"};
    Child<PowerupSlotItem> selectedPower_0{this, "selectedPower_0"};
    Child<PowerupSlotItem> selectedPower_1{this, "selectedPower_1"};
    Child<PowerupSlotItem> selectedPower_2{this, "selectedPower_2"};
};

} // namespace spotkick::view
