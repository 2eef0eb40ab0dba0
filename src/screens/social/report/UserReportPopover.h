#pragma once

#include "foundation/ui/BasePopover.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::view {

/// The reasons for a report, to pick one from.
class UserReportPopover : public BasePopover, private IItemListHandler {
public:
    void show(Vec2 pos, PopoverOptions options) override;

    /// With the reason in the player's language.
    Signal<const std::string&> onSelect;

private:
    int getListItemCount(int) override;
    Node& getListItem(int, int index) override;

    Child<ItemList> itemList{this, "itemList"};
    Child<> listItemSample{this, "listItemSample"};
};

} // namespace spotkick::view
