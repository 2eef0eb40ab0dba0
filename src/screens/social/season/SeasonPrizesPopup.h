#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::view {

/// What each of the first fifty places earns at the player's season level.
class SeasonPrizesPopup : public BasePopup, private IItemListRecycleHandler {
public:
    void show(PopupOptions options) override;

private:
    int getListItemCount(int) override { return 50; }
    Node& getListItem(int, int index, Node* itemWillUpdate) override;

    Child<ItemList> prizeList{this, "prizeList"};
};

} // namespace spotkick::view
