#pragma once

#include "foundation/model/Club.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/ItemList.h"
#include "online/Reply.h"

namespace spotkick::view {

/// Where a player without a club picks one of those that the back end suggests, or sets out to found one.
class ClubSuggestPopup : public BasePopup, public IItemListRecycleHandler {
public:
    /// Always animated, and hides the popups below.
    void show(PopupOptions options) override;
    void onSuggestionsHandler(bool success, const net::Reply& reply);

private:
    using Order = bool (*)(const model::Club&, const model::Club&);

    void sortBy(Order comesFirst);
    void onGameStateChanged();

    int getListItemCount(int listId) override;
    Node& getListItem(int listId, int index, Node* itemWillUpdate) override;

    Child<Button> nameSortBtn{this, "nameSortBtn"};
    Child<Button> levelSortBtn{this, "levelSortBtn"};
    Child<Button> membersSortBtn{this, "membersSortBtn"};
    Child<CustomButton> createClubBtn{this, "createClubBtn"};
    Child<ItemList> list{this, "list"};

    std::vector<model::Club> _suggestedClubs;
};

} // namespace spotkick::view
