#pragma once

#include "core/Json.h"
#include "core/Owner.h"
#include "engine/time/Timer.h"

#include <string>

namespace spotkick::model {
struct Club;
}
namespace spotkick::platform {
class LiveDatabase;
}

namespace spotkick::net {

/// Writes each change of the live database into the model, and tells the game once a burst of them has settled.
class DBListenerManager : private Owner {
public:
    void init(platform::LiveDatabase& liveDatabase, const std::string& uid);
    /// Adds the own club's feed and members to what is followed.
    void listenAllClub();

    /// Each puts off its state-saved event a little longer.
    void gameStateUpdate();
    void clubStateUpdate();

private:
    class Branch;

    Branch getUserDBRef(const std::string& part);
    Branch getClubDBRef();
    void listenGameState();
    void listenSeason();
    void listenShopAndMissions();
    void listenInventory();
    void listenFriends();
    void listenInbox();
    void startListenClub();

    platform::LiveDatabase* database = nullptr;
    std::string userRoot;
    /// The present club's listeners last as long as this does.
    std::unique_ptr<Owner> membership;
    std::shared_ptr<model::Club> ownClub;
    bool isListeningAllClub = false;
    Timer gameStateTimer;
    Timer clubTimer;
};

} // namespace spotkick::net
