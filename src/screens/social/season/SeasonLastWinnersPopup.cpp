/*
 * Fills in the two champions from the own records of the player's and the club's season, and
 * registers a scene that requests the boards before it opens the popup.
 */
#include "screens/social/season/SeasonLastWinnersPopup.h"

#include "engine/scene/Scene.h"
#include "online/ServerConnector.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {
namespace {

// With no record or an empty name the layout's text stays as it is.
void showChampion(Text& text, model::SeasonType type) {
    if (const auto& own = seasonOf(type).userRecord_ClientOnly; own && !own->champName.empty())
        text.setText(escapeMarkup(own->champName));
}

const Scene scene{"SeasonLastWinners", [] {
                      net::backEnd().callGetSeasonBoard(
                          [](bool) { BasePopup::createPopup<SeasonLastWinnersPopup>("SeasonLastWinners").show({}); });
                  }};

} // namespace

SPOTKICK_COMPONENT(SeasonLastWinnersPopup);

void SeasonLastWinnersPopup::start() {
    showChampion(*userChampionTxt, model::SeasonType::Users);
    showChampion(*clubChampionTxt, model::SeasonType::Clubs);
}

} // namespace spotkick::view
