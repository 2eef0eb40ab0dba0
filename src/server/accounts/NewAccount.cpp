/*
 * Sets up the records of a player who has just arrived. `createAccount` fills the game state from
 * the catalogue's `newPlayer`, claims a short id that leads back to the user id, starts the gift
 * periods and ends with the welcome. All of it is written through the call's store and the account
 * opened on it.
 */
#include "server/accounts/NewAccount.h"

#include "server/functions/Call.h"
#include "server/social/Inbox.h"

namespace spotkick::server {

using namespace model;

namespace {

/// There is one live database, so every player names the same one.
constexpr const char* kUserDatabase = "users";
constexpr int kShortIdLength = 13;
/// Without the letters and digits that look alike.
constexpr std::string_view kShortIdAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// Drawn with the end left out, the numbers run from 10000 to 99999, so they have five digits.
constexpr int kFirstNameNumber = 10'000;
constexpr int kEndOfNameNumbers = 100'000;

std::string claimShortId(Call& call) {
    std::string shId;
    // The empty id forces the first pass; after that the loop draws afresh for as long as the id
    // is taken.
    while (shId.empty() || call.store().exists(shortIdPath(shId))) {
        shId.clear();
        for (int i = 0; i < kShortIdLength; ++i)
            shId += call.random().pick(kShortIdAlphabet);
    }
    // Writing the document is what claims the id, since later searches test whether it exists.
    call.store().edit<std::string>(shortIdPath(shId)) = call.uid();
    return shId;
}

void startGameState(Account& account) {
    const NewPlayer& start = account.catalogue().newPlayer;
    UserGameState& game = account.game();
    // This replaces the whole state, and fields not named take their defaults, so it has to come
    // before the powerups and the energy are added.
    game = {.dailyRewardLastRewardDay = -1,
            .golds = start.golds,
            .diamonds = start.diamonds,
            .energyDrinks = start.energyDrinks,
            .clubRole = ClubMemberRole::Member};
    game.teamInfo = {.name =
                         fmt::format("Player {}", account.call().random().range(kFirstNameNumber, kEndOfNameNumbers)),
                     .userId = account.uid(),
                     .userdb = kUserDatabase,
                     .avatarId = start.avatarId,
                     .avatarLevel = 1,
                     .stadId = start.stadId,
                     .clubLogo = -1};
    for (const PowerupData& powerup : account.catalogue().powerups)
        game.powerups[powerup.type] = powerup;
    account.addEnergy(account.catalogue().config.energyLimit);
    // The starting items need a level in the inventory as well, matching the `avatarLevel` of 1
    // set above.
    account.item(start.avatarId).level = 1;
    account.item(start.stadId).level = 1;
}

} // namespace

Account createAccount(Call& call) {
    Account account(call, call.uid(), Account::Unchecked{});
    startGameState(account);
    account.info() = {.shId = claimShortId(call), .firstLoginTime = call.now()};
    account.season().lastClubSeasonRecord.type = SeasonType::Clubs;
    account.friends().giftSentStartTime = account.friends().giftRewardStartTime = call.now();
    welcome(account);
    return account;
}

} // namespace spotkick::server
