#pragma once

#include "core/Service.h"
#include "core/Signal.h"
#include "engine/time/Routine.h"
#include "foundation/model/PrizeData.h"

#include <map>
#include <set>

namespace spotkick::shell {

/// Makes the links that players share, and acts on those that the game is opened with.
class LinkManager : public Service<LinkManager>, private Owner {
public:
    /// Asks for the reward popup, which lies in a later layer.
    Signal<const model::PrizeData&> onEmailRewarded;

    static std::string createInviteLink();
    static std::string createInviteClubLink();
    static std::string createChallengeLink(const std::string& roomName);

    void initListeners();
    /// A link is acted on once in a run.
    void onDynamicLink(const std::string& link);
    /// Of a key that is repeated, the first value holds.
    static std::map<std::string, std::string> getRequestParameters(std::string_view query);
    /// Joins a friend's private room.
    void challengeStart(std::string roomName);

private:
    static Routine joinChallenge(std::string roomName);
    void confirmEmail(const std::string& code);

    std::set<std::string> _linkHistory;
};

} // namespace spotkick::shell
