#pragma once

#include <string>

namespace spotkick::model {

/// The private relay room of a friendly challenge or a rematch.
struct PrivateRoomInfo {
    std::string name;
    bool isUserCreated = false;
    bool isRematch = false;
    bool isFriendly = false;
};

} // namespace spotkick::model
