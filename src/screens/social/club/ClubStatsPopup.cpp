/*
 * Opens the popup first, then hands the given statistics to its panel.
 */
#include "screens/social/club/ClubStatsPopup.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ClubStatsPopup);

void ClubStatsPopup::show(const model::TeamStats& stats, PopupOptions options) {
    BasePopup::show(options);
    statsPanel->show(stats);
}

} // namespace spotkick::view
