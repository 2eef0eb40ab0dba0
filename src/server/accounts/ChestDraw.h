#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

/// Draws what one chest holds for one player. It pays nothing out.
class ChestDraw {
public:
    explicit ChestDraw(Account account) : account(std::move(account)) {}

    model::Chest draw(const model::ChestModel& chestModel);

private:
    struct Share {
        int id;
        int amount;
    };

    void add(const model::ChestModelEntity& entity);
    void addPowerups(const model::ChestModelEntity& entity, int amount);
    void addUnlock(const model::ChestModelEntity& entity);
    void addCards(int itemId, int amount);
    /// The amount, dealt out over some of the ids.
    std::vector<Share> spread(std::vector<int> ids, int amount, int maxVariant);

    Account account;
    model::Chest chest;
};

} // namespace spotkick::server
