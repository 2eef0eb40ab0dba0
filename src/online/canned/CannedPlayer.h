#pragma once

#include "foundation/model/UserState.h"

namespace spotkick::net::canned {

/// A club's captain some weeks into the game, with something to show on every screen. The inbox comes apart.
/// Of the chests "s0" is ready, "s1" is opening and "s2" waits; the fourth slot has not been bought.
model::UserState midGamePlayer();
model::UserInboxState inbox();

} // namespace spotkick::net::canned
