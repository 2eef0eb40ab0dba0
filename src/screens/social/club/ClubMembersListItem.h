#pragma once

#include "foundation/model/Club.h"
#include "screens/social/season/RankListItem.h"

namespace spotkick::view {

/// A member on a club's card, with the armband of a captain and what the member has added to the season.
class ClubMembersListItem : public Component {
public:
    void show(int index, const model::ClubMember& member, const model::Club& club);

private:
    void onTap(const model::ClubMember& member, const std::string& clubId);

    Child<UserListItem> listItem{this, "listItem"};
    Child<Image> roleImg{this, "roleImg"};
    Child<Text> fanTxt{this, "fanTxt"};
};

} // namespace spotkick::view
