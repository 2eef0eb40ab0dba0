#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/UserBanRecord.h"

#include <string>
#include <vector>

namespace spotkick::server {

/// What whoever runs the server decides, in settings.json of the data folder.
struct Settings {
    bool maintenance = false;
    /// Older games are told to update.
    std::string leastVersion = "0.0.0";
    /// User ids.
    std::vector<std::string> administrators;
    /// By user id.
    OrderedMap<std::string, model::UserBanRecord> bans;

    /// Throws when the text is no JSON object, a key is unknown or a value is of the wrong kind. A missing key keeps
    /// its default.
    static Settings parse(const std::string& text);
    std::string toText() const;

    /// Null unless the player is banned at that time.
    const model::UserBanRecord* banOf(const std::string& uid, int now) const;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (maintenance, leastVersion, administrators, bans))

} // namespace spotkick::server
