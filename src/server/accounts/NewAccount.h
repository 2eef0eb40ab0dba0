#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

/// Gives the caller, who has no account yet, everything that a new player starts with.
Account createAccount(Call& call);

/// The document that holds the user id of the player with that short id.
inline std::string shortIdPath(const std::string& shId) {
    return "shortIds/" + shId;
}

} // namespace spotkick::server
