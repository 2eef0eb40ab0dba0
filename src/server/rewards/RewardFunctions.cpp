/*
 * Answers requests for level rewards, daily rewards and slot chests. Each handler loads the
 * caller's account, refuses through require() when the reward or chest is not due, and then
 * changes that account. Here a slot chest takes two requests: one starts its timer and a later one
 * opens it once the time has passed.
 */
#include "server/rewards/RewardFunctions.h"

#include "foundation/model/TableEntry.h"
#include "server/accounts/ChestReply.h"
#include "server/functions/Call.h"
#include "server/rewards/ChestSlots.h"

namespace spotkick::server {

using namespace model;

Reply claimLevelReward(Call& call) {
    const int level = call.integer("level", 0, static_cast<int>(call.catalogue().levels.size()) - 1);
    Account account = call.account();
    require(account.game().isLevelRewardAvailable(level), "reward not available");

    const LevelData& reached = call.catalogue().levels[level];
    account.game().completedLevelIds[UserGameState::levelKey(level)] = true;
    account.game().unlockedFeatures.unlock(reached.unlockedFeature);
    // A negative id means that the level has no item to hand over.
    if (reached.gameItemId >= 0)
        account.item(reached.gameItemId).level = 1;
    return replyWith(account.grant(reached.prize));
}

Reply claimDailyReward(Call& call) {
    Account account = call.account();
    UserGameState& game = account.game();
    require(game.unlockedFeatures.DailyReward && game.isDailyRewardAvailable(), "reward not available");

    // The claimed day is noted before the prize for that same day is looked up.
    game.dailyRewardLastRewardDay = game.dailyRewardCurrDay;
    account.ledger().lastDailyClaimTime = call.now();
    return replyWith(account.grant(entryOrDefault(call.catalogue().dailyRewards, game.dailyRewardCurrDay)));
}

Reply startChestTimer(Call& call) {
    Account account = call.account();
    ChestSlot& slot = requestedSlot(account);
    require(!account.chests().getWaitingChestSlot(), "a timer is under way");

    // With an interval of 3600, a timer started at 1000 opens the chest at 4600.
    slot.openTime = call.now() + slot.interval;
    return succeed();
}

Reply claimSlotChest(Call& call) {
    Account account = call.account();
    const ChestSlot& slot = requestedSlot(account);
    require(slot.isReady(call.now()), "chest not ready");

    return replyWith(openSlot(account, slot.id));
}

} // namespace spotkick::server
