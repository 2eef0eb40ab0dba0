#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::model {
struct SeasonUserRecord;
}

namespace spotkick::view {

/// Opens a player's card; for the player's own id, the own card.
void openProfile(const std::string& userId, const std::string& userdb,
                 PopupOptions options = {.animate = true, .hideOtherPopupus = true});
/// The card of whoever holds a row of a season board, player or bot.
void openProfile(const model::SeasonUserRecord& row);
void openOwnProfile();

} // namespace spotkick::view
