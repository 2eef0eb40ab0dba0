#pragma once

#include "foundation/model/ChestSlot.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/collection/chests/ChestSlotEntityPanel.h"
#include "screens/collection/chests/ChestVisual.h"

namespace spotkick::view {

/// One slot's chest with the ways to open it. It closes when the chest has gone.
class ChestSlotDetailPopup : public BasePopup {
public:
    /// The empty key stands for the last match's chest, which found every slot full.
    void show(std::string slot);

private:
    using BasePopup::show;
    void updateVisual();
    void showTimer(const model::ChestSlot& slot);
    void openNow();

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> timeDescTxt{this, "timeDescTxt"};
    Child<> timePanel{this, "timePanel"};
    Child<> slotAvailablePanel{this, "slotAvailablePanel"};
    Child<> slotsFullPanel{this, "slotsFullPanel"};
    Child<CustomButton> reduceTimeBtn{this, "reduceTimeBtn"};
    Child<CustomButton> startBtn{this, "startBtn"};
    Child<CustomButton> openBtn{this, "openBtn"};
    Child<CustomButton> openLastMatchBtn{this, "openLastMatchBtn"};
    Child<CustomButton> playBtn{this, "playBtn"};
    Child<ChestVisual> chestVisual{this, "chestVisual"};
    Child<ChestSlotEntityPanel> entityPanel{this, "entityPanel"};

    std::string slotId;
};

/// Creates and shows the popup.
void openChestSlot(std::string slotId);

} // namespace spotkick::view
