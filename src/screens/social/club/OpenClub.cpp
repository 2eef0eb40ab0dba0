/*
 * Opens a club's card by id, or for the player's own club picks between its card and the
 * suggestions.
 */
#include "screens/social/club/OpenClub.h"

#include "foundation/model/DataProxy.h"
#include "screens/social/club/ClubDetailPopup.h"

namespace spotkick::view {

void openClub(const std::string& clubId, PopupOptions options) {
    BasePopup::createPopup<ClubDetailPopup>(PopupType::ClubDetail).show(clubId, options);
}

void openOwnClub() {
    constexpr PopupOptions kAlone{.animate = true, .hideOtherPopupus = true};
    // An empty id means that the player has no club.
    if (const std::string& clubId = model::DataProxy::gameState().clubId; clubId.empty())
        openPopup(PopupType::ClubSuggest, kAlone);
    else
        openClub(clubId, kAlone);
}

} // namespace spotkick::view
