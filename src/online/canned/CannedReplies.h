#pragma once

#include "engine/draw/Picture.h"
#include "online/Reply.h"
#include "online/backend/Request.h"
#include "platform/wire/AssetBundle.h"

/// What stands in for the back end under `useMockData`. Every call succeeds, and none changes the player.
namespace spotkick::net::canned {

/// Empty for a function whose reply nobody reads.
Reply replyTo(const Request& request);
std::optional<platform::AssetBundle> bundle(std::string_view name);
/// The news picture that the address names, or none.
PictureRef pictureAt(std::string_view url);

/// Installs the game data at once, without the wait of a call.
void loadGameData();
/// Gives the loaded player what no reply carries: the inbox and the club. It fills the season boards as well.
void installLiveData();

} // namespace spotkick::net::canned
