/*
 * Works out what the player's room advertises, which rooms suit them and whether they meet a bot,
 * from their season level, team and match history. The room options and the filter share the
 * property keys, so a change to one needs the same change in the other.
 */
#include "online/rooms/Matchmaking.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "platform/wire/RoomFilter.h"

namespace spotkick::net {

using namespace model;

namespace {

constexpr int kWinsBeforeHumanRivals = 2;
constexpr int kRecentMatches = 2;
constexpr int kEndOfRoomNumbers = 99999;
constexpr int kEasiestBotLevel = 1;

int seasonLevel() {
    return DataProxy::userState().seasonState.userSeason.level;
}

} // namespace

platform::RoomOptions ownRoomOptions() {
    return {.maxPlayers = kPlayersPerRoom,
            .lobby = kLobby,
            .properties = {{"C0", seasonLevel()}, {"C1", Config::GameServerApi}, {"C2", ownTeam().userId}}};
}

std::string newPublicRoomName() {
    return fmt::format("pumatch{}{}", ownTeam().userId, stage().effectsRandom.range(0, kEndOfRoomNumbers));
}

std::string rivalFilter(int window, const std::string& lastRivalId) {
    using platform::RoomFilter;
    // At level 7 a window of 1 accepts rooms whose C0 is 6 to 8.
    return fmt::format("C0 >= {} AND C0 <= {} AND C1 = {} AND C2 != {}", seasonLevel() - window, seasonLevel() + window,
                       RoomFilter::quote(Config::GameServerApi), RoomFilter::quote(lastRivalId));
}

bool isPoorMatchPerformance() {
    const std::vector<MatchOutcome> history = ownTeam().stats.history();
    // The size test must come first, or the iterator would point before the start of a short
    // history.
    if (std::ssize(history) < kRecentMatches ||
        std::count(history.end() - kRecentMatches, history.end(), MatchOutcome::Win) > 0)
        return false;
    log::info("Poor match history, now play against bot: {}", ownTeam().stats.matchHistory);
    UserSettings& settings = UserSettings::instance();
    // Each call during a bad run lowers the saved level again, say from 3 to 2 and then to 1,
    // where it stays.
    settings.saveAI(std::max(settings.aiLevel() - 1, kEasiestBotLevel));
    return true;
}

bool shouldMeetBot() {
    // The match history is tested first, so a beginner with two lost matches gets easier bots too.
    return isPoorMatchPerformance() || ownTeam().stats.wins < kWinsBeforeHumanRivals;
}

} // namespace spotkick::net
