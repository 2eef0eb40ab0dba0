#pragma once

#include "core/Describe.h"

#include <string>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(ClubMemberRole, Captain, ViceCaptain, Member, MemberCandidate)

/// What one member has added to the club's season.
struct SeasonClubMemberRecord {
    std::string userId;
    int points = 0;
    int matchCount = 0;
    int fans = 0;
    int win = 0;
    int lost = 0;
};
BOOST_DESCRIBE_STRUCT(SeasonClubMemberRecord, (), (userId, points, matchCount, fans, win, lost))

/// A member of a club, or a player who asks to join it.
struct ClubMember {
    ClubMemberRole role{};
    std::string userId;
    std::string userdb;
    std::string name;
    int avatarId = 0;
    int lastActiveTime = 0;
    int joinTime = 0;
    int fans = 0;
    int userLogo = 0;
    SeasonClubMemberRecord seasonRecord;
};
BOOST_DESCRIBE_STRUCT(ClubMember, (),
                      (role, userId, userdb, name, avatarId, lastActiveTime, joinTime, fans, userLogo, seasonRecord))

} // namespace spotkick::model
