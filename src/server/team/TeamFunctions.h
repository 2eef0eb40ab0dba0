#pragma once

namespace spotkick::server {

class Call;
struct Reply;

Reply updateTeamInfo(Call& call);
/// Unlocks an avatar or raises its level.
Reply upgradeItem(Call& call);
Reply upgradePowerup(Call& call);
Reply useEnergyDrink(Call& call);
Reply savePushToken(Call& call);

/// For the functions that nothing in the game gives a meaning: stadium parts, divisions, loose video rewards.
Reply refuseUnused(Call& call);

} // namespace spotkick::server
