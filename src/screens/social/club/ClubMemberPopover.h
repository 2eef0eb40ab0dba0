#pragma once

#include "foundation/model/ClubMember.h"
#include "screens/social/common/RowMenuPopover.h"

namespace spotkick::view {

/// What the player's role allows them to do to another member of their club. The back end has the last word.
class ClubMemberPopover : public RowMenuPopover {
public:
    using RowMenuPopover::show;
    void show(const Node& row, const model::ClubMember& member);

private:
    void offerByRole(model::ClubMemberRole targetRole);

    Child<Button> profileBtn{this, "profileBtn"};
    Child<Button> challengeBtn{this, "challengeBtn"};
    Child<Button> removeBtn{this, "removeBtn"};
    Child<Button> assignMemberRoleBtn{this, "assignMemberRoleBtn"};
    Child<Button> assignViceCaptainRoleBtn{this, "assignViceCaptainRoleBtn"};
};

} // namespace spotkick::view
