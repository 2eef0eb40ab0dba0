/*
 * Gives the rules of a call typed access to one player's stored documents, and moves energy,
 * money, prizes and items between them. Each accessor asks the call's store for a document by
 * path, so changes gather there until the call commits, and a refusal midway leaves nothing half
 * paid. Prizes and chests lead into each other: a prize may open a chest, whose contents are paid
 * out as further prizes.
 */
#include "server/accounts/Account.h"

#include "server/accounts/ChestDraw.h"
#include "server/functions/Call.h"

namespace spotkick::server {

using namespace model;

// The delegated constructor fills `id` first, so the check can use it. The id's form is tested
// before it goes into a path.
Account::Account(Call& call, std::string uid) : Account(call, std::move(uid), Unchecked{}) {
    require(isId(id) && call.store().exists(pathOf("users/", id, "gameState")), "no such player");
}

Account::Account(Call& call, std::string uid, Unchecked) : running(&call), id(std::move(uid)) {}

bool Account::exists(Call& call, const std::string& uid) {
    return isId(uid) && call.store().exists("users/" + uid + "/gameState");
}

const Catalogue& Account::catalogue() const {
    return running->catalogue();
}

// `folder` brings its own slash: "users/", "ab" and "gameState" give "users/ab/gameState". Use the
// view before asking for another path.
std::string_view Account::pathOf(std::string_view folder, std::string_view uid, std::string_view name) {
    thread_local std::string path;
    path.assign(folder).append(uid).append("/").append(name);
    return path;
}

// The name and `Part` must belong together, so the named accessors below pair them in one place.
template <class Part>
Part& Account::part(const char* name) {
    return running->store().edit<Part>(pathOf("users/", id, name));
}

template <class Part>
const Part* Account::peekPart(const char* name) {
    return running->store().peek<Part>(pathOf("users/", id, name));
}

UserGameState& Account::game() {
    return part<UserGameState>("gameState");
}

UserMissionState& Account::missions() {
    return part<UserMissionState>("missionState");
}

UserShopState& Account::shop() {
    return part<UserShopState>("shopState");
}

UserFriendsState& Account::friends() {
    return part<UserFriendsState>("friendsState");
}

UserInboxState& Account::inbox() {
    return part<UserInboxState>("inboxState");
}

UserInfoState& Account::info() {
    return part<UserInfoState>("infoState");
}

UserSeasonState& Account::season() {
    return part<UserSeasonState>("seasonState");
}

Inventory& Account::inventory() {
    return part<Inventory>("inventoryState");
}

Ledger& Account::ledger() {
    return running->store().edit<Ledger>(pathOf("private/", id, "ledger"));
}

const Ledger* Account::peekLedger() {
    return running->store().peek<Ledger>(pathOf("private/", id, "ledger"));
}

// Energy is not stored as a number but worked out from the time at which it began to fill. A start
// in the future counts as 0.
int Account::energy() {
    return std::max(0, catalogue().config.energyAt(game().energyFillStartTime, running->now()));
}

void Account::addEnergy(int amount) {
    const ClientConfig& config = catalogue().config;
    // Time spent at the limit earns nothing, before the change or after it.
    const int fullSince = running->now() - config.energyLimit * config.energyRequireTime;
    int& start = game().energyFillStartTime;
    // Adding energy moves the start back, spending moves it forward. With a limit of 5, 600
    // seconds a unit and the time 10000, `fullSince` is 7000: a start of 1000 counts as 7000, and
    // spending one makes it 7600, which leaves 4.
    start = std::max(fullSince, std::max(start, fullSince) - amount * config.energyRequireTime);
}

bool Account::spendEnergy() {
    if (energy() == 0)
        return false;
    // Moves the start by exactly one unit's time, so progress towards the next unit is kept.
    addEnergy(-1);
    return true;
}

void Account::pay(const RequirementData& price) {
    // Both balances are checked before either is touched.
    require(game().canAfford(price), "not enough gold or diamonds");
    game().golds -= price.golds;
    game().diamonds -= price.diamonds;
}

std::optional<Chest> Account::grant(const PrizeData& prize) {
    UserGameState& state = game();
    addTo(state.golds, prize.golds);
    addTo(state.diamonds, prize.diamonds);
    addTo(state.energyDrinks, prize.energyDrinks);
    addTo(state.teamInfo.fans, prize.fans);
    // Comes after the fans are added, and `max` keeps a level once reached from falling.
    state.teamInfo.level = std::max(state.teamInfo.level, catalogue().levelByFans(state.teamInfo.fans));
    if (prize.powerup)
        addTo(state.powerups[prize.powerup->type].amount, prize.powerup->amount);
    // The prizes that `openChest` passes back here name no chest, so this does not go round again.
    return prize.hasChest() ? std::optional(openChest(prize.chestId)) : std::nullopt;
}

Chest Account::openChest(const ChestModel& chestModel) {
    Chest chest = ChestDraw(*this).draw(chestModel);
    grant({.golds = chest.golds, .diamonds = chest.diamonds, .energyDrinks = chest.energyDrinks});
    // A prize holds a single powerup, so each needs a grant of its own.
    for (const PowerupData& powerup : chest.powerups)
        grant({.powerup = powerup});
    // Sets the level outright, so the draw must list only locked items: one at level 4 would drop
    // to 1.
    for (const int itemId : chest.unlockedItemIds)
        item(itemId).level = 1;
    for (const GameItemCard& cards : chest.gameItemCards)
        addCards(cards.itemId, cards.amount);
    return chest;
}

Chest Account::openChest(int chestId) {
    const ChestModel* chestModel = catalogue().chests.find(chestId);
    require(chestModel != nullptr, "no such chest");
    return openChest(*chestModel);
}

OwnedItem& Account::item(int itemId) {
    // Makes the entry when it is missing, with an id of 0 until the next line sets it. To only ask
    // about an item, use `levelOf`.
    OwnedItem& owned = inventory().items[itemId];
    owned.id = itemId;
    return owned;
}

bool Account::hasUnlocked(int itemId) {
    return levelOf(itemId) > 0;
}

int Account::levelOf(int itemId) {
    // Peeks, so that a question neither adds an entry nor marks the inventory for writing.
    const Inventory* held = peekPart<Inventory>("inventoryState");
    const OwnedItem* owned = held ? held->items.find(itemId) : nullptr;
    return owned ? owned->level : 0;
}

void Account::addCards(int itemId, int amount) {
    addTo(item(itemId).cardAmount, amount);
}

} // namespace spotkick::server
