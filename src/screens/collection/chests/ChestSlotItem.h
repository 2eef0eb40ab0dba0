#pragma once

#include "foundation/model/ChestSlot.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/collection/chests/ChestVisual.h"

namespace spotkick::view {

/// One chest slot of the home screen. Its node is named by the slot's key, and it follows the player's state.
class ChestSlotItem : public Component {
public:
    void show(model::ChestSlot slot);
    void clear();
    void showLock();

private:
    void start() override;
    void fixedUpdate() override;
    void updateVisual();
    void claim();
    const std::string& slotId() const { return node().name; }

    Child<ChestVisual> chestVisual{this, "chestVisual"};
    Child<> notStartedPanel{this, "notStartedPanel"};
    Child<> speedUpPanel{this, "speedUpPanel"};
    Child<> readyOpenPanel{this, "readyOpenPanel"};
    Child<> lockPanel{this, "lockPanel"};
    Child<> readyGlow{this, "readyGlow"};
    Child<> emptySlotTxt{this, "emptySlotTxt"};
    Child<Text> timeTxt{this, "timeTxt"};
    Child<Text> intervalTxt{this, "intervalTxt"};
    Child<Text> reduceTimeTxt{this, "reduceTimeTxt"};
    Child<Button> startBtn{this, "startBtn"};
    Child<Button> speedUpBtn{this, "speedUpPanel/btn"};
    Child<Button> claimBtn{this, "claimBtn"};
    Child<CustomButton> buyBtn{this, "buyBtn"};

    std::optional<model::ChestSlot> data;
    /// From the tap until the claim fails or the slot is empty.
    bool isClaimed = false;
};

} // namespace spotkick::view
