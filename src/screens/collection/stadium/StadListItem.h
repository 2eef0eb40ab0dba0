#pragma once

#include "foundation/model/GameItem.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// One stadium with its bonuses, and either its select button or the level that unlocks it.
class StadListItem : public Component {
public:
    void show(const model::StadItemData& stadium);
    void select();
    void deselect();

    int stadId = 0;
    Child<CustomButton> selectBtn{this, "selectBtn"};

private:
    void showSelected(bool selected);

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> fanBonusTxt{this, "fanBonusTxt"};
    Child<Text> coinBonusTxt{this, "coinBonusTxt"};
    Child<Text> unlockTxt{this, "unlockTxt"};
    Child<> readyPanel{this, "readyPanel"};
    Child<> lockPanel{this, "lockPanel"};
    Child<> backImg{this, "backImg"};
    Child<> selectedImg{this, "selectedImg"};
    Child<Image> stadImg{this, "stadImg"};
};

} // namespace spotkick::view
