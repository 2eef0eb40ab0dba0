#include "server/matches/MatchReferee.h"

#include "core/Log.h"
#include "server/functions/Call.h"
#include "server/matches/MatchSettlement.h"

namespace spotkick::server {

namespace {

using Kind = MatchReferee::Verdict::Kind;

/// Each charged match that is not yet settled, so that a stop of the server cannot keep its energy.
constexpr auto kUnsettledFolder = "unsettledMatches/";

std::string unsettledPath(const std::string& roomId, const std::string& uid) {
    return fmt::format("{}{}/{}", kUnsettledFolder, roomId, uid);
}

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

bool operator==(const MatchScore& one, const MatchScore& other) {
    return one.scored == other.scored && one.conceded == other.conceded;
}

} // namespace

MatchReferee::MatchReferee(Backend& backend) : backend(backend) {
    refundUnsettled();
}

void MatchReferee::matchStarted(const RoomReport& room, const RoomPlayer& player) {
    const Reply reply = backend.run(player.uid, [&](Call& call) {
        if (isFriendly(room))
            return succeed();
        Account account = call.account();
        if (!account.spendEnergy())
            return refuse("no energy");
        call.store().edit<int>(unsettledPath(room.id, player.uid)) = call.now();
        return succeed();
    });
    if (!reply.isRefusal())
        running.emplace(room.id, player.uid);
}

void MatchReferee::matchOver(const RoomReport& room) {
    declaredOver.insert(room.id);
    logChanged(room);
}

void MatchReferee::logChanged(const RoomReport& room) {
    const bool someoneLeft = std::ranges::any_of(room.players, [&](const RoomPlayer& player) {
        return leftFirst.contains({room.id, player.uid});
    });
    if (someoneLeft || declaredOver.contains(room.id))
        for (const RoomPlayer& player : room.players)
            if (running.contains({room.id, player.uid}))
                settle(room, player, verdictFor(room, player, false));
}

void MatchReferee::playerLeft(const RoomReport& room, const RoomPlayer& player) {
    const RoomPlayer* rival = rivalOf(room, player);
    if (rival && rival->isActive) {
        // What the rival's game writes after this decides, so the player waits for the room to close.
        leftFirst.emplace(room.id, player.uid);
        return;
    }
    for (const RoomPlayer& each : room.players)
        if (running.contains({room.id, each.uid}))
            settle(room, each, verdictFor(room, each, true));
    for (const RoomPlayer& each : room.players)
        leftFirst.erase({room.id, each.uid});
    declaredOver.erase(room.id);
}

MatchReferee::Verdict MatchReferee::verdictFor(const RoomReport& room, const RoomPlayer& player, bool isFinal) const {
    const auto result = [](MatchScore score) { return Verdict{Kind::Result, score.outcome(), score}; };
    const auto loss = Verdict{Kind::Result, model::MatchOutcome::Lost, {}};
    const RoomPlayer* rival = rivalOf(room, player);
    const MatchLog own(player.log);
    const auto ownScore = own.scoreOf(player.uid, rival ? &rival->uid : nullptr);
    // A bot cannot contradict, and a friendly's score pays nothing.
    if (!rival || isFriendly(room))
        return ownScore ? result(*ownScore) : isFinal ? loss : Verdict{};

    const MatchLog rivals(rival->log);
    const auto rivalsView = rivals.scoreOf(player.uid, &rival->uid);
    if (ownScore && rivalsView && *ownScore == *rivalsView)
        return result(*ownScore);

    if (leftFirst.contains({room.id, rival->uid})) {
        // The player stayed, and the game has written down how the rival's going ended the match.
        if (ownScore)
            return result(*ownScore);
        if (!isFinal)
            return {};
        return own.hasKickedOff() ? loss : Verdict{Kind::CallOff};
    }
    if (leftFirst.contains({room.id, player.uid})) {
        // The rival stayed. A player who went while ahead is marked so, and takes no loss.
        if (rivalsView)
            return rivals.hasNoLoser() ? Verdict{Kind::NoResult} : result(*rivalsView);
        if (!isFinal)
            return {};
        return ownScore ? result(*ownScore) : loss;
    }
    if (ownScore && rivalsView) {
        // Both stayed and tell it differently: neither wins or loses on the other's word.
        const MatchScore agreed{std::min(ownScore->scored, rivalsView->scored),
                                std::min(ownScore->conceded, rivalsView->conceded)};
        return {Kind::Result, model::MatchOutcome::Draw, agreed};
    }
    if (!isFinal)
        return {};
    return ownScore ? result(*ownScore) : loss;
}

void MatchReferee::settle(const RoomReport& room, const RoomPlayer& player, const Verdict& verdict) {
    if (verdict.kind == Kind::Wait || !running.erase({room.id, player.uid}))
        return;
    try {
        const Reply reply = backend.run(player.uid, [&](Call& call) {
            call.store().remove(unsettledPath(room.id, player.uid));
            Account account = call.account();
            if (verdict.kind == Kind::CallOff) {
                // The rival went before the kick-off, so there was no match and the energy is given back.
                if (!isFriendly(room))
                    account.addEnergy(1);
                return succeed();
            }
            const MatchLog log(player.log);
            applyMatchLog(account, log, isFriendly(room));
            allowMatchStepTokens(account, isFriendly(room));
            if (isFriendly(room) || verdict.kind == Kind::NoResult)
                return succeed();

            const RoomPlayer* rival = rivalOf(room, player);
            const bool rivalPlayed = rival && rival->log.contains("fid") && Account::exists(call, rival->uid);
            applyMatchResult(account,
                             {.outcome = verdict.outcome,
                              .score = verdict.score,
                              .roomName = room.name,
                              .rivalName = rivalPlayed ? call.accountOf(rival->uid).team().name : log.rivalName()});
            return succeed();
        });
        // What was not written is given back by `refundUnsettled`.
        mayHaveUnsettled = mayHaveUnsettled || reply.isRefusal();
    } catch (const std::exception&) {
        mayHaveUnsettled = true;
        throw;
    }
}

void MatchReferee::refundUnsettled() {
    if (!std::exchange(mayHaveUnsettled, false))
        return;
    try {
        std::vector<MatchKey> unsettled;
        Transaction store(backend.store());
        for (const std::string& path : store.list(kUnsettledFolder)) {
            const std::string_view key = std::string_view(path).substr(std::string_view(kUnsettledFolder).size());
            MatchKey match{std::string(key.substr(0, key.find('/'))), std::string(key.substr(key.find('/') + 1))};
            if (!running.contains(match))
                unsettled.push_back(std::move(match));
        }
        for (const auto& [roomId, uid] : unsettled)
            backend.run(uid, [&](Call& call) {
                call.store().remove(unsettledPath(roomId, uid));
                if (Account::exists(call, uid))
                    call.account().addEnergy(1);
                return succeed();
            });
        if (!unsettled.empty())
            log::warning("Gave back the energy of {} matches that were started and never settled", unsettled.size());
    } catch (const std::exception& fault) {
        mayHaveUnsettled = true;
        log::error("Could not give back the energy of unsettled matches, and will try again: {}", fault.what());
    }
}

} // namespace spotkick::server
