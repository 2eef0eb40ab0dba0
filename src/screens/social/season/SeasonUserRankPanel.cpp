/*
 * Shows the player's place, points and time left. updateVisual picks between three states: an
 * outdated board gives dashes, a current board without a place gives the waiting panel, and a
 * current placed one gives the figures. fixedUpdate renews the time while the season panel is
 * active.
 */
#include "screens/social/season/SeasonUserRankPanel.h"

#include "foundation/model/DataProxy.h"
#include "screens/social/season/SeasonRankPopup.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {

using namespace model;

SPOTKICK_COMPONENT(SeasonUserRankPanel);

void SeasonUserRankPanel::init() {
    rankingBtn->onClick.connect(SeasonRankPopup::showUsers);
}

void SeasonUserRankPanel::updateVisual() {
    const Season& season = seasonOf(SeasonType::Users);
    seasonNameTxt->setText(TranslateUpper("SEASON") + " " + std::to_string(seasonNumber(season.level)));
    // Figures from before the last match would tell the player of points that are no longer theirs.
    const bool isCurrent = isUserBoardCurrent();
    waitingPanel->setActive(isCurrent && !season.isPlaced());
    // Active for an outdated board even without a place, so that the dashes can be seen.
    seasonPanel->setActive(!isCurrent || season.isPlaced());
    arrow->setActive(isCurrent);
    if (!isCurrent) {
        rankTxt->setText("-");
        pointsTxt->setText("-");
        return fixedUpdate();
    }
    if (!season.isPlaced())
        return;

    // Relies on the return above: the record is read here without a null check of its own.
    const SeasonMemberRecord& own = *season.userRecord_ClientOnly;
    const SeasonSettings& settings = DataProxy::gameData().userSeasonSettings;
    const bool running = season.state_ClientOnly.status == SeasonStatus::Available;
    // While the season runs, the place is worked out from the points; otherwise the rank in the
    // record is used.
    const int position = running ? positionOn(boardByPoints(SeasonType::Users), own.id) : own.rank;
    // Position 0 is shown as #1; -1, when the own row is missing, leaves the old text.
    if (position >= 0)
        rankTxt->setText("#" + std::to_string(position + 1LL));
    pointsTxt->setText(std::to_string(own.points));
    if (!own.champName.empty())
        lastChampionTxt->setText(escapeMarkup(own.champName));
    arrow->setPicture(arrowOf(settings.resultAt(position)));

    const bool timeLeft = settings.getEndTime(season.state_ClientOnly.startMonthlyDate) > DataProxy::timeInSeconds();
    if (!timeLeft || position < 0 || season.memberRecords_ClientOnly.empty())
        rankingBtn->setActive(false);
    fixedUpdate();
}

void SeasonUserRankPanel::fixedUpdate() {
    if (seasonPanel->activeSelf())
        remainTimeTxt->setText(remainingTimeOf(SeasonType::Users));
}

} // namespace spotkick::view
