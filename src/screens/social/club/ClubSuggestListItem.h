#pragma once

#include "foundation/model/Club.h"
#include "screens/social/season/RankListItem.h"

namespace spotkick::view {

/// One suggested club; a tap opens its card.
class ClubSuggestListItem : public Component {
public:
    void show(int index, const model::Club& club);

private:
    Child<ClubListItem> listItem{this, "listItem"};
    Child<Text> memberCountTxt{this, "memberCountTxt"};
    Child<Text> memberLimitTxt{this, "memberLimitTxt"};
    Child<Text> sloganTxt{this, "sloganTxt"};
};

} // namespace spotkick::view
