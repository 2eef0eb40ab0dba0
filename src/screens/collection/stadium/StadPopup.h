#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::view {

class StadListItem;

/// `Home` is the view from the pitch, for the menus.
enum class StadPicture { Full, Thumbnail, Goal, Home };

/// Lists the stadiums, the owned ones first. The choice goes to the back end when the popup is left.
class StadPopup : public BasePopup, private IItemListHandler {
public:
    void show(PopupOptions = {}) override;

    static PictureRef GetStadTexture(int stadId, StadPicture kind);

private:
    int getListItemCount(int) override { return static_cast<int>(stadIds.size()); }
    Node& getListItem(int, int index) override;
    void select(StadListItem& row);
    void backBtnHandler();

    Child<Button> backBtn{this, "backBtn"};
    Child<ItemList> stadList{this, "stadList"};
    std::vector<int> stadIds;
    int selectedId = 0;
};

} // namespace spotkick::view
