#pragma once

#include "foundation/model/Club.h"
#include "screens/social/season/RankListItem.h"

namespace spotkick::view {

/// A player who asks to join the club, and the buttons that answer.
class ClubRequestsListItem : public Component {
public:
    void show(int index, const model::ClubMember& applicant, const model::Club& club);

private:
    Child<UserListItem> listItem{this, "listItem"};
    Child<Button> acceptBtn{this, "acceptBtn"};
    Child<Button> rejectBtn{this, "rejectBtn"};
};

} // namespace spotkick::view
