#pragma once

#include "engine/controls/ScrollView.h"
#include "foundation/ui/BasePopup.h"
#include "screens/home/levels/LevelProgressListItem.h"

namespace spotkick::view {

/// All the levels along one road, each with its reward, scrolled to where the player stands.
class LevelProgressPopup : public BasePopup {
public:
    void show(PopupOptions = {}) override;

    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<ScrollView> scroll{this, "scroll"};
    /// By level.
    std::vector<LevelProgressListItem*> allItems;

private:
    using Redraw = LevelProgressListItem::Redraw;

    void fixedUpdate() override { checkItemsToShow(Redraw::IfHidden); }
    void buildRoad();
    void updateVisual();
    /// Only the items in view are drawn and hold their pictures.
    void checkItemsToShow(Redraw redraw);

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> fanTxt{this, "fanTxt"};
    Child<Text> totalLevelFanTxt{this, "totalLevelFanTxt"};
    Child<> road{this, "road"};
    Child<Image> totalBar{this, "totalProgressBar/bar"};
    Child<> currProgressBar{this, "currProgressBar"};
    Child<Image> currBar{this, "currProgressBar/bar"};
    Child<Image> headImg{this, "headImg"};
    Child<> itemSample{this, "itemSample"};
};

} // namespace spotkick::view
