/*
 * Answers the calls that change a player's team: its look and name, the levels of avatars and
 * power-ups, energy drinks and the push token. The handlers work on the account of the call and
 * change its data in place. The upgrades run their `require` checks first, then pay, raise the
 * level and grant what the new level gives. `updateTeamInfo` instead checks and assigns field by
 * field.
 */
#include "server/team/TeamFunctions.h"

#include "foundation/model/TableEntry.h"
#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"

#include <climits>

namespace spotkick::server {

using namespace model;

namespace {

constexpr int kUserLogoCount = 10;
constexpr std::size_t kLongestPushToken = 512;

struct UnlockedItem {
    int id = 0;
    int level = 0;
};

/// The id in the field, which must name an item of that kind that the player has unlocked.
template <class Kind>
UnlockedItem unlockedItemIn(Account& account, std::string_view field) {
    const int id = account.call().integer(field, 0, INT_MAX);
    // The id is looked up as this kind first, so an owned item of another kind counts as level 0
    // and is refused like one that is not unlocked.
    const int level = account.catalogue().item<Kind>(id) ? account.levelOf(id) : 0;
    require(level > 0, "item not owned");
    return {id, level};
}

} // namespace

Reply updateTeamInfo(Call& call) {
    Account account = call.account();
    TeamInfoData& team = account.team();
    const UnlockedItem avatar = unlockedItemIn<AvatarItemData>(account, "avatarId");
    team.avatarId = avatar.id;
    team.avatarLevel = avatar.level;
    team.stadId = unlockedItemIn<StadItemData>(account, "stadId").id;
    // Logos are numbered from 0, so ten of them give the range 0 to 9.
    team.userLogo = call.integer("userLogo", 0, kUserLogoCount - 1);
    // New players are given such a name, and so are bots: another may keep one but not take one.
    const std::string name = call.name("name", kTeamNameRule);
    if (name != team.name && looksLikeDefaultName(name))
        throw Refusal{refuseWith(ServerResponseCodes::NameReserved).with("field", "name")};
    team.name = name;
    // Comes after the assignments, so that the club is refreshed from the new name and look. A
    // player without a club skips it.
    if (auto club = StoredClub::of(account))
        club->refreshMember(account);
    return succeed();
}

Reply upgradeItem(Call& call) {
    Account account = call.account();
    const auto* avatar = call.catalogue().item<AvatarItemData>(call.integer("itemId", 0, INT_MAX));
    require(avatar != nullptr, "no such avatar");
    OwnedItem& owned = account.item(avatar->id);
    // Level 0 stands for an avatar not yet unlocked, so unlocking is simply the step to the entry
    // for level 1.
    const AvatarLevelData* next = entryAt(avatar->levels, owned.level + 1);
    require(next != nullptr, "at the last level");
    // The team level matters only for unlocking. With an `unlockLevel` of 5, a team at level 4
    // cannot unlock the avatar, but one that already owns it may raise it.
    require(owned.level > 0 || account.team().level >= avatar->unlockLevel, "team level too low");
    require(owned.cardAmount >= next->cardRequires, "not enough cards");

    account.pay(next->requires_);
    // Cannot go below zero after the check above: 12 cards with 10 required leave 2.
    owned.cardAmount -= next->cardRequires;
    ++owned.level;
    // The team holds its own copy of the level of the avatar in use. Without this it would stay at
    // the old level until the avatar was chosen again.
    if (account.team().avatarId == avatar->id)
        account.team().avatarLevel = owned.level;
    account.grant(next->prize);
    return succeed();
}

Reply upgradePowerup(Call& call) {
    Account account = call.account();
    const auto type = enumFromNumber<PowerupType>(call.integer("powerType", 0, INT_MAX));
    // `type` is tested first, because `*type` may not be read when the number names no power-up.
    require(type && account.game().unlockedFeatures.has(*type), "power-up not unlocked");
    PowerupData& powerup = account.game().powerups[*type];
    const PowerupData* listed = call.catalogue().powerup(*type);
    require(listed != nullptr, "no such power-up");
    // The player's level is in the account, the table of levels in the catalogue: a power-up at
    // level 2 asks for the entry at 3.
    const PowerupLevelData* next = entryAt(listed->levels, powerup.level + 1);
    require(next != nullptr, "at the last level");

    account.pay(next->requires_);
    ++powerup.level;
    account.grant({.fans = next->fans});
    return succeed();
}

Reply useEnergyDrink(Call& call) {
    Account account = call.account();
    require(account.game().energyDrinks > 0, "no energy drink");
    // Checked before the drink is taken, so that none is used up on full energy.
    require(!account.hasFullEnergy(), "energy is full");

    --account.game().energyDrinks;
    account.addEnergy(call.catalogue().config.energyAmountPerDrink);
    return succeed();
}

Reply savePushToken(Call& call) {
    // Replaces the token saved before, so an account has one at a time.
    call.account().ledger().pushToken = call.text("fcmtoken", 1, kLongestPushToken);
    return succeed();
}

Reply refuseUnused(Call&) {
    return refuse("not part of this game");
}

} // namespace spotkick::server
