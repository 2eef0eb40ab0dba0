#pragma once

#include "foundation/model/ChestModel.h"

namespace spotkick::model {

/// A won chest that waits for its timer.
struct ChestSlot {
    std::string id; ///< For the last match's chest: the slot it went to, or empty when all were full.
    int obtainTime = 0;
    int openTime = 0;
    int interval = 0; ///< Seconds of the whole timer.
    int adWatchCount = 0;
    ChestModel model;
    std::string roomName; ///< Where it was won.

    bool isStarted() const { return openTime > 0; }
    bool isReady(int now) const { return isStarted() && openTime <= now; }
    int remainingTime(int now) const { return !isStarted() ? interval : isReady(now) ? 0 : openTime - now; }
};
BOOST_DESCRIBE_STRUCT(ChestSlot, (), (id, obtainTime, openTime, interval, adWatchCount, model, roomName))

} // namespace spotkick::model
