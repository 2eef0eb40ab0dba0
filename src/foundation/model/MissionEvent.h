#pragma once

#include "foundation/model/PrizeData.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(MissionEventType, Goal, MatchEnd, PowerupUse, SmileyUsed, GameItemCollect, GameItemUpgrade,
                        Boost, ChestOpen, FriendRequestSend, FriendRequestAccept, FriendGiftSend)
BOOST_DEFINE_ENUM_CLASS(MissionConditionType, ScoreDiff, CurrentAvatar, CurrentStad, PowerupType, TotalFanCount,
                        BallBounce, Smiley, NoRivalGoal, Duel, GameItemType, GoalDistance)

/// Something that must hold for an occurrence to count; its first parameter is a decimal number.
struct MissionCondition {
    MissionConditionType type{};
    std::vector<std::string> param;
};
BOOST_DESCRIBE_STRUCT(MissionCondition, (), (type, param))

/// One step of a mission, with its counter and its prize.
struct MissionEvent {
    static constexpr MapKey mapKey{"index", "e"};

    int id = 0;
    int index = 0;
    MissionEventType type{};
    int totalCount = 0;
    PrizeData prize;
    std::string title;
    bool friendlyAvailable = false;
    bool isFinished = false; ///< The prize was given.
    int count = 0;
    std::vector<MissionCondition> conditions;

    bool isCompleted() const { return count >= totalCount; }
};
BOOST_DESCRIBE_STRUCT(MissionEvent, (),
                      (id, index, type, totalCount, prize, title, friendlyAvailable, isFinished, count, conditions))

} // namespace spotkick::model
