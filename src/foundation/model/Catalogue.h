#pragma once

#include "core/Json.h"
#include "foundation/model/AISettings.h"
#include "foundation/model/ClientConfig.h"
#include "foundation/model/GameData.h"
#include "foundation/model/Mission.h"

#include <functional>
#include <stdexcept>

namespace spotkick::model {

/// What a player starts with.
struct NewPlayer {
    int golds = 0;
    int diamonds = 0;
    int energyDrinks = 0;
    int avatarId = 0;
    int stadId = 0;
    int firstChestId = 0;   ///< Won with the first win.
    int firstChestTime = 0; ///< Seconds that it takes to open.
    int welcomeChestId = 0; ///< Waits in the inbox.
};
BOOST_DESCRIBE_STRUCT(NewPlayer, (),
                      (golds, diamonds, energyDrinks, avatarId, stadId, firstChestId, firstChestTime, welcomeChestId))

/// How many matches the keenest bot of a board plays in a season.
struct BotPace {
    int matches = 0;
    int matchesPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(BotPace, (), (matches, matchesPerLevel))

/// How points are earned on the season boards.
struct SeasonScoring {
    int pointsForWin = 0;
    int pointsForDraw = 0;
    BotPace userBotPace;
    BotPace clubBotPace;
};
BOOST_DESCRIBE_STRUCT(SeasonScoring, (), (pointsForWin, pointsForDraw, userBotPace, clubBotPace))

/// Says, a line for each fault, in which file and entry a catalogue is wrong.
struct CatalogueError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// All of assets/catalogue: the game data that every client is sent, and what only the back end needs.
struct Catalogue : GameData {
    static constexpr int kBotLevelCount = 5;

    ClientConfig config;
    OrderedMap<int, ChestModel> chests;
    int videoChestId = 0;
    /// By shop slot, the offers of which a player has one at a time, each for its `time`.
    OrderedMap<std::string, std::vector<Polymorphic<BaseOffer>>> specialOffers;
    /// They share one id, since a running game follows only the missions that it started with.
    std::vector<Mission> dailyMissions;
    OrderedMap<int, Mission> trophies;
    SeasonScoring seasonScoring;
    NewPlayer newPlayer;
    std::vector<AISettings> botTunings; ///< Bot level 1 first.
    std::string botNames;               ///< Separated by commas.

    /// Reads and checks the folder, by default the game's own. Throws CatalogueError.
    static Catalogue load();
    static Catalogue load(const std::string& folder);

    /// The "config" and "gameData" of the game-data reply.
    Json clientDocument(int now) const;

    /// Calls `visit` with every prize and the place where it is written, such as "levels.json: level 3".
    void forEachPrize(const std::function<void(PrizeData&, const std::string& place)>& visit);
    void forEachOffer(const std::function<void(BaseOffer&, const std::string& place)>& visit);
    void forEachMission(const std::function<void(Mission&, const std::string& place)>& visit);
};
BOOST_DESCRIBE_STRUCT(Catalogue, (GameData),
                      (config, chests, videoChestId, specialOffers, dailyMissions, trophies, seasonScoring, newPlayer))

} // namespace spotkick::model
