#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ItemList.h"
#include "screens/social/season/RankListItem.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {

/// A whole board in the order of points, with the own row pinned below it. It closes at once for one who is on none.
class SeasonRankPopup : public BasePopup, private IItemListRecycleHandler {
public:
    static void showUsers();
    static void showClubs();

private:
    void showBoard(model::SeasonType boardType);
    int getListItemCount(int) override { return static_cast<int>(records.size()); }
    Node& getListItem(int, int index, Node* itemWillUpdate) override;

    Child<Text> titleTxt{this, "titleTxt"};
    Child<ItemList> list{this, "list"};
    Child<UserListItem> userItem{this, "userItem"};
    Child<ClubListItem> clubItem{this, "clubItem"};
    model::SeasonType type{};
    Board records;
};

} // namespace spotkick::view
