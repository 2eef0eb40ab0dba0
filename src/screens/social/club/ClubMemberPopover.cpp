/*
 * Offers what the player may do with one club member, depending on both their roles. The buttons
 * are settled before the menu appears, and each choice carries its own copy of the member.
 * Requests to kick or change a role report success through the shared completion, which needs no
 * open menu.
 */
#include "screens/social/club/ClubMemberPopover.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "online/ServerConnector.h"
#include "screens/social/club/ClubActions.h"
#include "shell/FriendManager.h"

namespace spotkick::view {
namespace {

using model::ClubMember;
using model::DataProxy;
using enum model::ClubMemberRole;

void challenge(const ClubMember& member) {
    // Only the user id and the database are filled in; the other fields keep their defaults.
    model::Friend rival;
    rival.userId = member.userId;
    rival.userdb = member.userdb;
    shell::FriendManager::sendChallenge(rival);
}

void askToKick(const ClubMember& member) {
    AlertPopup& question =
        showAlert(Translate("SURE_KICK_CLUB_MEMBER_DESC", escapeMarkup(member.name)), AlertType::YesNoBtn);
    // The member is copied because the answer comes after this function has returned.
    question.yesBtn->onClick.connect([member] {
        net::backEnd().callKickFromClub(member.userdb, member.userId,
                                        confirmWith("CLUB_MEMBER_KICK_SUCCESS", member.name, ClubEventType::Kick));
    });
}

} // namespace

SPOTKICK_COMPONENT(ClubMemberPopover);

void ClubMemberPopover::show(const Node& row, const ClubMember& member) {
    offerByRole(member.role);
    showBeside(row);
    onChoice(*profileBtn, [member] { openMemberProfile(member); });
    onChoice(*challengeBtn, [member] { challenge(member); });
    onChoice(*removeBtn, [member] { askToKick(member); });

    const auto assign = [&member](model::ClubMemberRole role, const char* noticeKey) {
        // The outer lambda refers to the member, but the inner one copies it along with the role
        // and notice key. The club id is read now, when the menu opens, not at the click.
        return [=, clubId = DataProxy::gameState().clubId] {
            net::backEnd().callAssignMemberRole(clubId, role, member.userdb, member.userId,
                                                confirmWith(noticeKey, member.name));
        };
    };
    onChoice(*assignMemberRoleBtn, assign(Member, "CLUB_ASSIGN_MEMBER_ROLE_SUCCESS"));
    onChoice(*assignViceCaptainRoleBtn, assign(ViceCaptain, "CLUB_ASSIGN_VICECAPTAIN_ROLE_SUCCESS"));
}

void ClubMemberPopover::offerByRole(model::ClubMemberRole targetRole) {
    const model::ClubMemberRole ownRole = DataProxy::gameState().clubRole;
    const bool targetLeads = targetRole == Captain || targetRole == ViceCaptain;
    removeBtn->setActive(ownRole == Captain);
    assignViceCaptainRoleBtn->setActive(ownRole == Captain);
    // A captain gets all three role-bound buttons. A vice captain gets just this one, and not for
    // a captain or another vice captain; other roles get none.
    assignMemberRoleBtn->setActive(ownRole == Captain || (ownRole == ViceCaptain && !targetLeads));
}

} // namespace spotkick::view
