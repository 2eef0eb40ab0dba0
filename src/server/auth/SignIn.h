#pragma once

#include <string>

namespace spotkick::server {

class Call;
struct Reply;

/// The three ways to an ID token. Each answers "uid", "idToken", "refreshToken" and "expiresIn".
Reply signInAnonymously(Call& call);
Reply signInWithCustomToken(Call& call);
Reply refreshSignIn(Call& call);

/// Answers "token", which admits the caller to the relay.
Reply issueRelayToken(Call& call);

Reply loginByDevice(Call& call);
Reply loginByUserId(Call& call);

/// Makes the device of the field "devid", if there is one, find the caller's account from now on.
void linkDevice(Call& call);

/// Lets the game sign in as that player, unless the player is banned.
Reply handOverAccount(Call& call, const std::string& uid);

} // namespace spotkick::server
