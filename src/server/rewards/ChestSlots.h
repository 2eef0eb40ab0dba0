#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

/// Puts the chest of a won match into the first free slot, if there is one, and notes it as the last match's.
void awardMatchChest(Account& account, const std::string& roomName);

/// The filled slot that the call's "slot" field names. The last match's entry is only a note, and is refused.
model::ChestSlot& requestedSlot(Account& account);

/// Pays out the chest under that key and empties the slot.
model::Chest openSlot(Account& account, std::string key);

} // namespace spotkick::server
