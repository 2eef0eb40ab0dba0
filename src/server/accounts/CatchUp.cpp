/*
 * Keeps a player's timed content current, doing its work only when something has fallen due.
 * `catchUp` compares the clock with the ledger's `nextDueTime` and returns at once while that lies
 * ahead. Otherwise it moves the time to the coming midnight and runs its steps, and those with
 * periods of their own pull it forward again through `scheduleCatchUp`. Times are whole seconds,
 * and periods are cut by `endOfPeriod`.
 */
#include "server/accounts/CatchUp.h"

#include "foundation/text/TimeFormat.h"
#include "server/functions/Call.h"
#include "server/seasons/Seasons.h"
#include "server/social/Friends.h"
#include "server/social/Inbox.h"

namespace spotkick::server {

using namespace model;

namespace {

/// One of the choices that suit the team's level, where a top level of 0 means any; failing that, the first.
template <class Choice>
const Choice& pickForLevel(Account& account, const std::vector<Choice>& choices, const auto& levelRange) {
    std::vector<const Choice*> suitable;
    for (const Choice& choice : choices)
        if (const auto [min, max] = levelRange(choice);
            account.team().level >= min && (max == 0 || account.team().level <= max))
            suitable.push_back(&choice);
    // `choices` must not be empty, since the fallback takes its first element.
    return suitable.empty() ? choices.front() : *account.call().random().pick(suitable);
}

void renewOffers(Account& account) {
    const int now = account.call().now();
    for (const auto& [slot, choices] : account.catalogue().specialOffers) {
        Polymorphic<BaseOffer>& offer = account.shop().specialShopOffers[slot];
        // An empty slot is filled in the same way as one whose offer has ended; an offer that is
        // still running is left alone.
        if (!offer || offer->endTime <= now) {
            offer = pickForLevel(account, choices, [](const auto& choice) {
                return std::pair(choice->teamLevelMin, choice->teamLevelMax);
            });
            offer->endTime = endOfPeriod(now, offer->time);
        }
        // This stands outside the `if` because `catchUp` has already reset the due time, so a
        // running offer must register its end again too.
        scheduleCatchUp(account, offer->endTime);
    }
}

/// What was earned but not claimed before the deadline is paid rather than lost.
void payOutDailyMission(Account& account, const Mission& mission) {
    for (const auto& [index, event] : mission.events)
        if (event.isCompleted() && !event.isFinished)
            account.grant(event.prize);
    // The grand chest comes on top of the event prizes, and a mission without events opens none.
    if (!mission.events.empty() && mission.isCompleted() && !mission.isFinished &&
        account.catalogue().chests.contains(mission.grandChestId))
        account.openChest(mission.grandChestId);
}

void renewDailyMission(Account& account) {
    const std::vector<Mission>& choices = account.catalogue().dailyMissions;
    const int now = account.call().now();
    // The daily mission stays under the first choice's id, whichever choice is picked, so the next
    // renewal finds it there.
    Mission& daily = account.missions().missions[choices.front().id];
    if (daily.endTime <= now) {
        // The payout must come first, as the next statement overwrites the old mission's progress.
        payOutDailyMission(account, daily);
        daily = pickForLevel(account, choices,
                             [](const Mission& choice) { return std::pair(choice.levelMin, choice.levelMax); });
        daily.endTime = endOfPeriod(now, daily.lifeTime);
    }
    scheduleCatchUp(account, daily.endTime);
}

// Only ids that the player lacks are added, so progress on the others is kept.
void addMissingTrophies(Account& account) {
    for (const auto& [id, trophy] : account.catalogue().trophies)
        if (!account.missions().missions.contains(id))
            account.missions().missions[id] = trophy;
}

/// The calendar moves on the day after a claim, so a missed day costs nothing.
void turnCalendar(Account& account) {
    UserGameState& game = account.game();
    // An unclaimed reward holds the calendar still. After a claim it waits for the next midnight,
    // and with 7 rewards day 6 is followed by day 0.
    if (!game.isDailyRewardAvailable() &&
        endOfPeriod(account.ledger().lastDailyClaimTime, kSecondsPerDay) <= account.call().now())
        game.dailyRewardCurrDay =
            (game.dailyRewardCurrDay + 1) % static_cast<int>(account.catalogue().dailyRewards.size());
}

} // namespace

void catchUp(Account& account) {
    const int now = account.call().now();
    // An account that has no ledger yet goes through the full pass.
    if (const Ledger* ledger = account.peekLedger(); ledger && now < ledger->nextDueTime)
        return;
    // This must precede the steps: `scheduleCatchUp` only ever lowers the value, and setting it
    // afterwards would wipe out the earlier times they registered.
    account.ledger().nextDueTime = endOfPeriod(now, kSecondsPerDay);
    settleSeasons(account);
    renewOffers(account);
    renewDailyMission(account);
    addMissingTrophies(account);
    turnCalendar(account);
    renewGiftPeriods(account);
    expireMessages(account);
}

void scheduleCatchUp(Account& account, int time) {
    account.ledger().nextDueTime = std::min(account.ledger().nextDueTime, time);
}

int endOfPeriod(int now, int length) {
    // For a length of 86400, a `now` of 100000 gives 100000 - 13600 + 86400 = 172800. A `now`
    // right on a boundary gives the end of the period that begins there, so the result lies after
    // `now`. The length must not be 0.
    return now - now % length + length;
}

} // namespace spotkick::server
