#pragma once

#include <string_view>

namespace spotkick::platform {

/// What a function's refusal holds under the key "error".
struct ServerResponseCodes {
    static constexpr std::string_view Failed = "failed";
    static constexpr std::string_view Banned = "banned";
    static constexpr std::string_view MyFriendListFull = "my_friend_list_full";
    static constexpr std::string_view OtherFriendListFull = "other_friend_list_full";
    static constexpr std::string_view OtherInviteListFull = "other_invite_list_full";
    static constexpr std::string_view NoUserWithShId = "no_user_with_shid";
    static constexpr std::string_view JoinClubListFull = "join_club_list_full";
    static constexpr std::string_view ClubMemberListFull = "club_member_list_full";
    static constexpr std::string_view ClubAlreadySentJoin = "club_already_sent_join";
    /// The store could not write, so the call changed nothing.
    static constexpr std::string_view StoreFailed = "store_failed";
    /// The call reached the server after its deadline, so it changed nothing.
    static constexpr std::string_view DeadlinePassed = "deadline_passed";
    /// A name, slogan or tag that is too long, too short, or blank once invisible characters are set aside.
    static constexpr std::string_view NameNotAllowed = "name_not_allowed";
    /// Of the form that new players are given, which another player may not take.
    static constexpr std::string_view NameReserved = "name_reserved";
    /// A player's own offer that has been bought as often as it may be in this period.
    static constexpr std::string_view OfferUsedUp = "offer_used_up";
};

/// The header of a function call that holds its deadline: the server's UNIX second after which the call must change
/// nothing, since the game will by then have told the player that it failed.
constexpr std::string_view kDeadlineHeader = "Call-Deadline";

} // namespace spotkick::platform
