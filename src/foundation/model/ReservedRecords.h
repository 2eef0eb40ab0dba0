#pragma once

// Records that the back end's data model defines but no document carries yet.

#include "foundation/model/GameItem.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(StadPartType, A, B, C, D)
BOOST_DEFINE_ENUM_CLASS(ChestType, MatchTokenChest, AvatarTokenChest)

/// Boots that would change how a player moves and shoots.
struct ShoesItemData : GameItem {
    float shootPower = 0;
    float passSpeed = 0;
    float speed = 0;
};

/// A ball that could be collected.
struct BallItemData : GameItem {};

/// The price and the building time of one part of a stadium.
struct StadUpgradeInfo {
    RequirementData require;
    int time = 0;
};

/// A tournament with its entry fee and its pay.
struct TournamentData {
    int id = 0;
    std::string title;
    std::string image;
    RequirementData require;
    PrizeData prize;
    int fanForAGoal = 0;
    int fanForDraw = 0;
    int goldForAGoal = 0;
    int goldForDraw = 0;
};

/// The tournament that a lobby plays.
struct LobbyData : TournamentData {};

/// A stored note about one match.
struct MatchInfoData {
    std::string id;
    std::string content;
};

/// One player's complaint about another.
struct UserReport {
    std::string report;
    std::string reporterId;
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(UserReport, (), (report, reporterId, time))

} // namespace spotkick::model
