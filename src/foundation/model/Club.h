#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/ClubMember.h"
#include "foundation/model/Season.h"
#include "foundation/model/TeamInfoData.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(ClubFeedItemType, MatchOver, MemberJoin, MemberKick, MemberLeave)

/// A club's public card.
struct ClubInfo {
    std::string id;
    std::string name;
    int logo = 0;
    std::string slogan;
    std::string tag;
    int fans = 0;
    int creationTime = 0;
    int lastActiveTime = 0;
    int memberLimit = 0;
    int memberCount = 0;
    bool isPrivate = false; ///< Joining needs a captain's consent.
};
BOOST_DESCRIBE_STRUCT(ClubInfo, (),
                      (id, name, logo, slogan, tag, fans, creationTime, lastActiveTime, memberLimit, memberCount,
                       isPrivate))

/// One line of a club's news.
struct ClubFeedItem {
    ClubFeedItemType type{};
    std::string param; ///< JSON text with "name" and "logo", and for a match "score", "rivalName" and "rivalScore".
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(ClubFeedItem, (), (type, param, time))

/// A club with its members and its season.
struct Club {
    ClubInfo info;
    TeamStats stats;
    OrderedMap<std::string, ClubMember> members;
    OrderedMap<std::string, ClubMember> joinRequests;
    std::vector<ClubFeedItem> feeds;
    Season clubSeason;
    std::optional<SeasonClubRecord> seasonRecord;

    bool isCaptain(std::string_view userId) const { return hasRole(userId, ClubMemberRole::Captain); }
    bool isViceCaptain(std::string_view userId) const { return hasRole(userId, ClubMemberRole::ViceCaptain); }
    bool hasRole(std::string_view userId, ClubMemberRole role) const;

    /// Rich text in which the name and the tag show as they were typed.
    static std::string NameWithClubTag(std::string_view name, std::string_view clubTag);
};
BOOST_DESCRIBE_STRUCT(Club, (), (info, stats, members, joinRequests, feeds, clubSeason, seasonRecord))

} // namespace spotkick::model
