#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

/// Does what has fallen due for a player: new offers, a new daily mission, the next daily reward, season results.
/// It costs next to nothing while nothing is due.
void catchUp(Account& account);

/// Makes the next `catchUp` at or after that time look again.
void scheduleCatchUp(Account& account, int time);

/// The end of the period that `now` lies in, periods being counted from midnight UTC.
int endOfPeriod(int now, int length);

} // namespace spotkick::server
