/*
 * Decides which chest a won match yields, stores it in the account's slots and pays it out when
 * opened. The countdowns live in the account's ChestState, so each win carries on from the last. A
 * chest can be opened from a slot only if one was free when it was won.
 */
#include "server/rewards/ChestSlots.h"

#include "server/functions/Call.h"

namespace spotkick::server {

using namespace model;

namespace {

struct WonChest {
    int chestId;
    int needsTime;
};

/// Each rarity counts down the wins to its next chest, so that good chests come steadily. The best that is due wins.
WonChest nextChest(Account& account) {
    const NewPlayer& start = account.catalogue().newPlayer;
    if (account.ledger().chestsWon++ == 0)
        return {start.firstChestId, start.firstChestTime};

    const SeasonRewardInfo& rewards = account.catalogue().seasonRewards(account.season().userSeason.level);
    ChestState& state = account.chests();
    const struct {
        int& winsLeft;
        const std::vector<int>& gap;
        WonChest chest;
    } rarities[] = {
        {state.legendCount, rewards.legendMinMax, {rewards.legendChestId, rewards.legendNeedsTime}},
        {state.epicCount, rewards.epicMinMax, {rewards.epicChestId, rewards.epicNeedsTime}},
        {state.rareCount, rewards.rareMinMax, {rewards.rareChestId, rewards.rareNeedsTime}},
    };
    std::optional<WonChest> won;
    // The bindings refer to the account's own counters, so the changes persist. A rarity that
    // falls due after a better one has won stays at 1 and wins later: with legend 1, epic 1 and
    // rare 3, this win gives the legend chest and leaves 0, 1 and 2, and the next can give the
    // epic.
    for (const auto& [winsLeft, gap, chest] : rarities) {
        if (winsLeft <= 0)
            winsLeft = account.call().random().range(gap.front(), gap.back() + 1);
        if (winsLeft > 1 || !won)
            --winsLeft;
        if (winsLeft == 0)
            won = chest;
    }
    return won.value_or(WonChest{rewards.commonChestId, rewards.commonNeedsTime});
}

} // namespace

void awardMatchChest(Account& account, const std::string& roomName) {
    const WonChest won = nextChest(account);
    ChestState& state = account.chests();
    const ChestSlot slot{.id = state.freeSlotKey().value_or(""),
                         .obtainTime = account.call().now(),
                         .interval = won.needsTime,
                         .model = *account.catalogue().chests.find(won.chestId),
                         .roomName = roomName};
    if (!slot.id.empty())
        state.slots[slot.id] = slot;
    state.slots[ChestState::kLastMatchKey] = slot;
}

ChestSlot& requestedSlot(Account& account) {
    const std::string& key = account.call().id("slot");
    ChestSlot* slot = account.chests().slots.find(key);
    require(slot && key != ChestState::kLastMatchKey, "no chest in that slot");
    return *slot;
}

Chest openSlot(Account& account, std::string key) {
    // The chest is opened before the erase because its model is read from the slot. The key is a
    // copy, so it stays valid even if the caller passed the id held in that slot.
    Chest chest = account.openChest(account.chests().slots[key].model);
    account.chests().slots.erase(key);
    return chest;
}

} // namespace spotkick::server
