#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

struct Reply;

Reply buyShopOffer(Call& call);

/// One player's buying of one offer: its limit, its price and what its kind gives.
class Purchase {
public:
    Purchase(Account account, const model::BaseOffer& offer) : account(std::move(account)), offer(offer) {}

    /// Returns the chests that were opened.
    std::vector<model::Chest> complete();

private:
    template <class Kind>
    const Kind& as() const {
        return dynamic_cast<const Kind&>(offer);
    }

    void notePayment();
    void deliver();
    void openBundle();
    void giveEnergy();
    void doubleLastGolds();
    void unlockOnce(bool& isUnlocked);
    void skipTimer(const std::string& slotKey);
    void openChestWithoutSlot();
    void shortenTimer();

    Account account;
    const model::BaseOffer& offer;
    std::vector<model::Chest> chests;
};

} // namespace spotkick::server
