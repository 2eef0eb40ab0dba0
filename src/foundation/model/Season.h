#pragma once

#include "core/Polymorphic.h"
#include "foundation/model/SeasonMemberRecord.h"

#include <vector>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(SeasonStatus, Available, NotAvailable, FinishReady, Finishing, Finished)

/// Where the running season stands.
struct SeasonState {
    SeasonType seasonType{};
    SeasonStatus status{};
    int startTime = 0;
    int finishedTime = 0;
    int startMonthlyDate = 0; ///< The day of the month on which it began.
};
BOOST_DESCRIBE_STRUCT(SeasonState, (), (seasonType, status, startTime, finishedTime, startMonthlyDate))

/// The season of a player or a club. Only its level is stored; the rest comes with the season boards.
struct Season {
    int level = 0;
    SeasonState state_ClientOnly;
    std::vector<Polymorphic<SeasonMemberRecord>> memberRecords_ClientOnly;
    Polymorphic<SeasonMemberRecord> userRecord_ClientOnly; ///< The own row; may be empty.
    /// How many matches the player had played when the board last came; -1 before it has come.
    int boardMatchCount_ClientOnly = -1;

    bool isPlaced() const { return userRecord_ClientOnly && userRecord_ClientOnly->isPlaced(); }
};
BOOST_DESCRIBE_STRUCT(Season, (), (level))

} // namespace spotkick::model
