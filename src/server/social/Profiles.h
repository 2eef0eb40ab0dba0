#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

struct Reply;

/// The player whom the field "shId" names. Refuses the call with its own code when there is none.
Account accountOfShortId(Call& call);

Reply userProfile(Call& call);
Reply userProfileByShId(Call& call);
Reply reportUser(Call& call);
Reply reportClub(Call& call);

} // namespace spotkick::server
