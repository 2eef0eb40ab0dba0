#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/MissionEvent.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(MissionType, DailyMission, Trophy)

/// A daily mission, whose steps advance side by side, or a trophy, whose steps advance one after the other.
struct Mission {
    static constexpr MapKey mapKey{"id", "m"};

    int id = 0;
    MissionType type{};
    int levelMin = 0;
    int levelMax = 0;
    std::string title;
    OrderedMap<int, MissionEvent> events; ///< By index, from 0.
    int grandChestId = 0;
    int grandChestImgType = 0;
    bool isFinished = false; ///< Done and rewarded.
    int endTime = 0;         ///< 0 never expires.
    int lifeTime = 0;

    std::string titleTranslateKey() const;
    std::string descTranslateKey() const;
    /// The key of a step's title.
    std::string getEventTitle(int index) const;

    bool isCompleted() const;
    bool isAllEventsFinished() const;
    int completedEventCount() const;
    /// The completed steps whose prize still waits.
    int claimableEventCount() const;
};
BOOST_DESCRIBE_STRUCT(Mission, (),
                      (id, type, levelMin, levelMax, title, events, grandChestId, grandChestImgType, isFinished,
                       endTime, lifeTime))

} // namespace spotkick::model
