#include "server/matches/MatchReferee.h"

#include "server/functions/Call.h"
#include "server/matches/MatchSettlement.h"

namespace spotkick::server {

namespace {

/// A challenge's room and its rematches have names that begin so. The name decides both the cost and the pay,
/// so a game that lies about it gains nothing.
bool isFriendly(const RoomReport& room) {
    return room.name.starts_with("rn");
}

/// Null in a match against a bot.
const RoomPlayer* rivalOf(const RoomReport& room, const RoomPlayer& player) {
    const auto rival = std::find_if(room.players.rbegin(), room.players.rend(),
                                    [&](const RoomPlayer& other) { return other.uid != player.uid; });
    return rival == room.players.rend() ? nullptr : &*rival;
}

/// While both players are there the host keeps the score; after that, whoever is left does.
std::optional<MatchScore> scoreFor(const RoomReport& room, const RoomPlayer& player) {
    const RoomPlayer* rival = rivalOf(room, player);
    const bool rivalIsHost = rival && rival->isActive && rival->uid == room.players.front().uid;
    return MatchLog(rivalIsHost ? rival->log : player.log).scoreOf(player.uid);
}

} // namespace

void MatchReferee::matchStarted(const RoomReport& room, const RoomPlayer& player) {
    const Reply reply = backend.run(player.uid, [&](Call& call) {
        Account account = call.account();
        return isFriendly(room) || account.spendEnergy() ? succeed() : refuse("no energy");
    });
    if (!reply.isRefusal())
        running.emplace(room.id, player.uid);
}

void MatchReferee::matchOver(const RoomReport& room) {
    for (const RoomPlayer& player : room.players)
        if (const auto score = scoreFor(room, player))
            settle(room, player, score);
}

void MatchReferee::playerLeft(const RoomReport& room, const RoomPlayer& player) {
    const auto score = scoreFor(room, player);
    const RoomPlayer* rival = rivalOf(room, player);
    if (!score && rival && !rival->isActive && !MatchLog(player.log).hasKickedOff())
        callOff(room, player);
    else
        settle(room, player, score);
}

void MatchReferee::settle(const RoomReport& room, const RoomPlayer& player, std::optional<MatchScore> score) {
    if (!running.erase({room.id, player.uid}))
        return;
    backend.run(player.uid, [&](Call& call) {
        Account account = call.account();
        const MatchLog log(player.log);
        applyMatchLog(account, log, isFriendly(room));
        if (isFriendly(room))
            return succeed();

        const RoomPlayer* rival = rivalOf(room, player);
        const bool rivalPlayed = rival && rival->log.contains("fid") && Account::exists(call, rival->uid);
        applyMatchResult(account,
                         {.outcome = score ? score->outcome() : model::MatchOutcome::Lost,
                          .score = score.value_or(MatchScore{}),
                          .roomName = room.name,
                          .rivalName = rivalPlayed ? call.accountOf(rival->uid).team().name : log.rivalName()});
        return succeed();
    });
}

/// The rival went before the kick-off, so there was no match and the energy is given back.
void MatchReferee::callOff(const RoomReport& room, const RoomPlayer& player) {
    if (running.erase({room.id, player.uid}) && !isFriendly(room))
        backend.run(player.uid, [](Call& call) {
            call.account().addEnergy(1);
            return succeed();
        });
}

} // namespace spotkick::server
