#pragma once

#include "foundation/widgets/CustomButton.h"
#include "screens/collection/powerups/PowerupItem.h"

namespace spotkick::view {

/// One of the slots whose power-ups a match starts with. Layouts use the PowerupSlotItem piece.
class PowerupSlotItem : public PowerupItem {
public:
    void show() override;
    void clear() override;
    /// Names the level that unlocks the second slot.
    void showLocked();
    void showBuy(const model::RequirementData& cost);
    void showUpAnim();
    /// An empty slot stays still.
    void shakeAnim();

    OptionalChild<Button> removeBtn{this, "removeBtn"};
    OptionalChild<CustomButton> buyBtn{this, "buyBtn"};

private:
    void showFilled(bool filled);

    Child<> lockPanel{this, "lockPanel"};
    Child<Text> lockTxt{this, "lockPanel/txt"};
    Child<> addImg{this, "addImg"};
};

} // namespace spotkick::view
