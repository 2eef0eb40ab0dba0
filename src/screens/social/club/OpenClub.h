#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Opens a club's card, which loads the club and closes again if it cannot.
void openClub(const std::string& clubId, PopupOptions options = {.animate = true});
/// The player's own club, or the suggestions for a player without one.
void openOwnClub();

} // namespace spotkick::view
