#pragma once

#include <array>

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ItemList.h"
#include "screens/collection/powerups/PowerupSelectionItem.h"
#include "screens/collection/powerups/PowerupSlotItem.h"

namespace spotkick::view {

/// Lists the player's power-ups, to upgrade them and to fill the slots. The choice is kept on the device.
class PowerupSelectionPopup : public BasePopup, private IItemListHandler {
public:
    void show(PopupOptions = {}) override;

    Child<ItemList> powerupList{this, "powerupList"};

private:
    static constexpr size_t kSlotCount = 3;

    int getListItemCount(int) override { return static_cast<int>(powerupTypes.size()); }
    Node& getListItem(int, int index) override;
    void listItemUpdate(PowerupSelectionItem& row, model::PowerupType type) const;
    void updateVisual();
    void updateSelectedPowers();
    void select(model::PowerupType type);
    void setSlot(size_t slot, std::optional<model::PowerupType> type);
    void saveSelectedPowerups() const;

    std::array<Child<PowerupSlotItem>, kSlotCount> slots{
        {{this, "selected_0"}, {this, "selected_1"}, {this, "selected_2"}}};
    std::array<std::optional<model::PowerupType>, kSlotCount> selectedPowerups;
    /// In the order of the list.
    std::vector<model::PowerupType> powerupTypes;
};

} // namespace spotkick::view
