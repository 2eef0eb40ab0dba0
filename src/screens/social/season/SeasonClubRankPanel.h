/*
 * Declares a panel that is its own list's delegate: the list takes its row count and rows from a
 * board the panel keeps, which updateVisual fills before showing the list.
 */
#pragma once

#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/ItemList.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {

/// The board of the player's club, or the way to finding a club.
class SeasonClubRankPanel : public Component, private IItemListHandler {
public:
    void init();
    void updateVisual();

private:
    void fixedUpdate() override;
    int getListItemCount(int) override { return static_cast<int>(boardClubRecords.size()); }
    Node& getListItem(int, int index) override;

    Child<ItemList> clubList{this, "clubList"};
    Child<CustomButton> rankingBtn{this, "rankingBtn"};
    Child<CustomButton> findClubBtn{this, "findClubBtn"};
    Child<Text> remainTimeTxt{this, "remainTimeTxt"};
    Child<> waitingPanel{this, "waitingPanel"};
    Child<> noClubPanel{this, "noClubPanel"};
    Child<> seasonPanel{this, "seasonPanel"};
    // Replaced only when the club's season is placed, so an older board may remain while the list
    // is hidden.
    Board boardClubRecords;
};

} // namespace spotkick::view
