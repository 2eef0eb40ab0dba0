#pragma once

#include "foundation/model/Catalogue.h"
#include "foundation/model/Chest.h"
#include "foundation/model/UserState.h"
#include "server/accounts/AccountRecords.h"

namespace spotkick::server {

class Call;

/// One player's documents within one call. A part is loaded when it is first asked for and saved if it has changed.
/// It is a cheap handle: copies share their records. What changes a balance refuses the call rather than go below 0.
class Account {
public:
    /// Refuses the call when there is no such player.
    Account(Call& call, std::string uid);
    static bool exists(Call& call, const std::string& uid);

    const std::string& uid() const { return id; }
    Call& call() const { return *running; }
    const model::Catalogue& catalogue() const;

    model::UserGameState& game();
    model::TeamInfoData& team() { return game().teamInfo; }
    model::UserMissionState& missions();
    model::UserShopState& shop();
    model::UserFriendsState& friends();
    model::UserInboxState& inbox();
    model::UserInfoState& info();
    model::UserSeasonState& season();
    model::ChestState& chests() { return season().chestState; }
    Inventory& inventory();
    /// What only the server knows.
    Ledger& ledger();
    /// The ledger for reading, which is not written back; null when the player has none yet.
    const Ledger* peekLedger();

    int energy();
    bool hasFullEnergy() { return energy() >= catalogue().config.energyLimit; }
    /// Up to the limit.
    void addEnergy(int amount);
    /// False, with nothing spent, when there is none.
    bool spendEnergy();

    void pay(const model::RequirementData& price);
    /// Gives a prize. Returns its chest, already opened and paid out, if it has one.
    std::optional<model::Chest> grant(const model::PrizeData& prize);
    /// Draws a chest's contents and pays them out.
    model::Chest openChest(const model::ChestModel& chestModel);
    model::Chest openChest(int chestId);
    /// The player's entry for a catalogue item; a new one is locked and has no cards.
    OwnedItem& item(int itemId);
    bool hasUnlocked(int itemId);
    /// 0 for an item that the player does not hold.
    int levelOf(int itemId);
    void addCards(int itemId, int amount);

private:
    friend Account createAccount(Call& call);
    struct Unchecked {};
    Account(Call& call, std::string uid, Unchecked);

    /// The path of one of the player's documents, in this thread's buffer, which the next path overwrites. A call
    /// asks for the same few paths many times, and the store copies one only when it first meets it, so the buffer
    /// spares an allocation for each account that a call opens.
    static std::string_view pathOf(std::string_view folder, std::string_view uid, std::string_view name);
    template <class Part>
    Part& part(const char* name);
    /// Reading a part does not make it one to write back at the commit.
    template <class Part>
    const Part* peekPart(const char* name);

    Call* running;
    std::string id;
};

} // namespace spotkick::server
