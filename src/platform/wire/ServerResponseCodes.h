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
};

} // namespace spotkick::platform
