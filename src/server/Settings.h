#pragma once

#include <map>
#include <set>
#include <string>

namespace spotkick::server {

/// Keeps a player out from `startTime` (UNIX seconds) for `totalTime` seconds.
struct Ban {
    int startTime = 0;
    int totalTime = 0;
    std::string reason;
};

/// What whoever runs the server decides, in settings.json of the data folder.
struct Settings {
    bool maintenance = false;
    /// Older games are told to update.
    std::string leastVersion = "0.0.0";
    /// User ids.
    std::set<std::string> administrators;
    /// By user id.
    std::map<std::string, Ban> bans;

    /// Throws when the text is not JSON, or a value is of the wrong kind. A missing key keeps its default.
    static Settings parse(const std::string& text);
    std::string toText() const;

    /// Null unless the player is banned at that time.
    const Ban* banOf(const std::string& uid, int now) const;
};

/// The ban as the "record" of a refusal.
std::string toText(const Ban& ban);

} // namespace spotkick::server
