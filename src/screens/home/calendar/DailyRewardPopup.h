#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::view {

/// The days of rewards, a week to a row: all of them as `Calendar`, and this week's as `DailyReward`.
class DailyRewardPopup : public BasePopup, private IItemListHandler {
public:
    void show(PopupOptions = {}) override;

private:
    void configure(const Attributes& attributes) override;
    void updateVisual();
    int getListItemCount(int) override;
    Node& getListItem(int, int index) override;
    void claim(int day);

    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<ItemList> list{this, "list"};
    Child<> listItemSample{this, "listItemSample"};
    bool isFullCalendar = false;
    /// The day in the list's first place, from 0.
    int firstDay = 0;
};

} // namespace spotkick::view
