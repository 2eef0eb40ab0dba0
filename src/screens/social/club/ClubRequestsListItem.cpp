/*
 * Shows one applicant with two buttons that send the answer to the back end. Each handler carries
 * its own copy of the applicant and the club id, so it needs nothing from the row when it runs.
 */
#include "screens/social/club/ClubRequestsListItem.h"

#include "online/ServerConnector.h"
#include "screens/social/club/ClubActions.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ClubRequestsListItem);

void ClubRequestsListItem::show(int index, const model::ClubMember& applicant, const model::Club& club) {
    listItem->show({.index = index,
                    .name = applicant.name,
                    .points = applicant.fans,
                    .logo = applicant.userLogo,
                    .onTap = [applicant] { openMemberProfile(applicant); }});

    // Handlers add up, so a row shown again for another applicant would otherwise answer for the
    // earlier one too.
    acceptBtn->onClick.clear();
    acceptBtn->onClick.connect([applicant, clubId = club.info.id] {
        net::backEnd().callJoinClubAccept(
            clubId, applicant.userdb, applicant.userId,
            confirmWith("CLUB_MEMBER_ACCEPT_NOTIF_SUCCESS", applicant.name, ClubEventType::JoinAccept));
    });
    rejectBtn->onClick.clear();
    rejectBtn->onClick.connect([applicant, clubId = club.info.id] {
        net::backEnd().callJoinClubReject(clubId, applicant.userdb, applicant.userId,
                                          confirmWith("CLUB_MEMBER_REJECT_NOTIF_SUCCESS", applicant.name));
    });
}

} // namespace spotkick::view
