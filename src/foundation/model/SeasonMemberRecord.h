#pragma once

#include "core/Describe.h"

#include <string>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(SeasonType, Users, Clubs)
BOOST_DEFINE_ENUM_CLASS(SeasonResult, Continues, Relegate, Stays, Promote)

/// One row of a season board.
struct SeasonMemberRecord {
    virtual ~SeasonMemberRecord() = default;

    std::string id;
    std::string userdb;
    std::string name;
    int level = 0; ///< The season level that the board belongs to.
    SeasonType type{};
    std::string clubTag;
    int colm = -1; ///< The number of the board within its level; negative when not placed.
    int points = 0;
    int matchCount = 0;
    int fans = 0;
    int win = 0;
    int lost = 0;
    int rank = 0; ///< The final position, from 0.
    SeasonResult seasonResult{};
    std::string champName;
    bool isClaimed = false;
    int logo = 0;

    bool isPlaced() const { return colm >= 0; }
    bool isClaimable() const { return isPlaced() && !isClaimed; }
    /// The name to show in the row; plain text.
    virtual std::string shownName() const { return name; }
};
BOOST_DESCRIBE_STRUCT(SeasonMemberRecord, (),
                      (id, userdb, name, level, type, clubTag, colm, points, matchCount, fans, win, lost, rank,
                       seasonResult, champName, isClaimed, logo))

/// The row of a player, or of a bot that fills the board.
struct SeasonUserRecord : SeasonMemberRecord {
    int botNameIndex = -1;

    bool isBot() const { return botNameIndex >= 0; }
    std::string botName() const;
    std::string shownName() const override { return isBot() ? botName() : name; }
};
BOOST_DESCRIBE_STRUCT(SeasonUserRecord, (SeasonMemberRecord), (botNameIndex))

/// The row of a club.
struct SeasonClubRecord : SeasonMemberRecord {};
BOOST_DESCRIBE_STRUCT(SeasonClubRecord, (SeasonMemberRecord), ())

} // namespace spotkick::model
