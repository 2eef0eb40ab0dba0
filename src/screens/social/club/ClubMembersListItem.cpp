/*
 * Fills one row of a club's member list and decides what a tap on it does. In the player's own
 * club a tap opens a menu beside the row, and in another club it opens the member's profile. The
 * tap handler keeps its own copies of the member and the club id, so it doesn't need the arguments
 * of show() to stay alive.
 */
#include "screens/social/club/ClubMembersListItem.h"

#include "foundation/model/DataProxy.h"
#include "screens/social/club/ClubActions.h"
#include "screens/social/club/ClubMemberPopover.h"

namespace spotkick::view {

using model::ClubMemberRole;

SPOTKICK_COMPONENT(ClubMembersListItem);

void ClubMembersListItem::show(int index, const model::ClubMember& member, const model::Club& club) {
    listItem->show({.index = index,
                    .name = member.name,
                    .points = member.seasonRecord.points,
                    .logo = member.userLogo,
                    .onTap = [this, member, clubId = club.info.id] { onTap(member, clubId); },
                    .isOwn = member.userId == model::ownTeam().userId});
    fanTxt->setText(std::to_string(member.seasonRecord.fans));

    const bool isCaptain = member.role == ClubMemberRole::Captain;
    roleImg->setActive(isCaptain || member.role == ClubMemberRole::ViceCaptain);
    // Plain members get role_1 as well, but the line above has made their image inactive.
    roleImg->setPicture(isCaptain ? "club/memberrole/role_0" : "club/memberrole/role_1");
}

void ClubMembersListItem::onTap(const model::ClubMember& member, const std::string& clubId) {
    if (member.userId == model::ownTeam().userId)
        return;
    if (isOwnClub(clubId))
        BasePopover::create<ClubMemberPopover>(PopoverType::ClubMember).show(node(), member);
    else
        openMemberProfile(member);
}

} // namespace spotkick::view
