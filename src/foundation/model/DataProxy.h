#pragma once

#include "core/Service.h"
#include "foundation/model/AISettings.h"
#include "foundation/model/BotNames.h"
#include "foundation/model/ClientConfig.h"
#include "foundation/model/Club.h"
#include "foundation/model/ServerClock.h"
#include "foundation/model/UserState.h"

namespace spotkick::model {

/// The one way to the player's state, the catalogue, the remote configuration, the club and the server clock.
class DataProxy : public Service<DataProxy> {
public:
    static UserState& userState() { return instance().state; }
    static UserGameState& gameState() { return userState().gameState; }
    static GameData& gameData() { return instance().catalogue; }
    static ClientConfig& config() { return instance().remoteConfig; }
    static BotNames& botNames() { return instance().names; }
    /// The bot's tuning by its level, from 1.
    static OrderedMap<int, AISettings>& aiSettings() { return instance().botTunings; }

    /// Null while the player has no club, whatever is cached.
    static std::shared_ptr<Club> club() { return gameState().clubId.empty() ? nullptr : instance().cachedClub; }
    static void setClub(std::shared_ptr<Club> club) { instance().cachedClub = std::move(club); }

    static ServerClock& clock() { return instance().serverClock; }
    static int timeInSeconds() { return clock().timeInSeconds(); }

    /// Raised once after each burst of changes from the back end.
    Signal<> onGameStateSaved;
    Signal<> onClubStateSaved;
    /// Carries the number of friends.
    Signal<int> onFriendListUpdated;

private:
    UserState state;
    GameData catalogue;
    ClientConfig remoteConfig;
    BotNames names;
    OrderedMap<int, AISettings> botTunings;
    std::shared_ptr<Club> cachedClub;
    ServerClock serverClock;
};

/// The player's own team card.
inline TeamInfoData& ownTeam() {
    return DataProxy::gameState().teamInfo;
}

/// The countdown to a moment of the server clock, such as "2h 5m".
std::string ToTimeRemainUntil(int time);

} // namespace spotkick::model
