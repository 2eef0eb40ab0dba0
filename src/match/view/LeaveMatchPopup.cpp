/*
 * Fills in the cost of leaving when shown, and on confirmation closes itself and hands over to the
 * match screen.
 */
#include "match/view/LeaveMatchPopup.h"

#include "foundation/text/Translate.h"
#include "match/view/MatchScreen.h"
#include "shell/SeasonManager.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(LeaveMatchPopup);

void LeaveMatchPopup::show(PopupOptions) {
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    const game::Match* match = game::Match::getCurrMatch();
    // No current match counts as no goals. With 3 goals at 50 fans each, the texts get 150 and
    // "-150".
    const int fans = (match ? match->getMyTeam().score() : 0) * shell::SeasonManager::getSeasonMatchReward().fanPerGoal;
    descTxt->setText(TranslateUpper("SURE_LEAVE_MATCH_ONLINE", fans));
    fanTxt->setText("-" + std::to_string(fans));
    leaveBtn->onClick.connect(*this, &LeaveMatchPopup::leaveBtnHandler);
    noBtn->onClick.connect([this] { remove(); });
}

void LeaveMatchPopup::leaveBtnHandler() {
    remove();
    // Does nothing more if no match screen is current by the time the user confirms.
    if (MatchScreen* screen = MatchScreen::current())
        screen->leaveMatch();
}

} // namespace spotkick::view
