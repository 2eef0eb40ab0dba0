#pragma once

#include "foundation/model/GameItem.h"
#include "screens/collection/unlock/UnlockPanel.h"

namespace spotkick::view {

/// A new stadium with its bonuses.
class UnlockPopupStadPanel : public UnlockPanel {
public:
    void init(SkeletonView& celebration, const model::StadItemData& stadium);

private:
    Child<Text> goldTxt{this, "goldTxt"};
    Child<Text> fanTxt{this, "fanTxt"};
};

} // namespace spotkick::view
