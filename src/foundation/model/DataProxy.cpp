/*
 * Measures countdowns against the server clock.
 */
#include "foundation/model/DataProxy.h"

#include "foundation/text/TimeFormat.h"

namespace spotkick::model {

std::string ToTimeRemainUntil(int time) {
    // The 0LL makes the subtraction run in long long, so distant times cannot overflow int.
    return ToTimeRemainStandard(0LL + time - DataProxy::timeInSeconds());
}

} // namespace spotkick::model
