#pragma once

namespace spotkick::server {

class Call;
struct Reply;

/// Also unlocks the level's feature and hands over its stadium.
Reply claimLevelReward(Call& call);
Reply claimDailyReward(Call& call);
Reply startChestTimer(Call& call);
Reply claimSlotChest(Call& call);

} // namespace spotkick::server
