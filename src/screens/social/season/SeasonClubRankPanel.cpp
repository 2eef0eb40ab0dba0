/*
 * Shows one of three panels: no club, a club whose season is not yet placed, or the club's board
 * with its time left. init must run first, since it makes this panel the list's delegate;
 * updateVisual then copies the records for the list to draw.
 */
#include "screens/social/season/SeasonClubRankPanel.h"

#include "screens/social/season/SeasonRankPopup.h"

namespace spotkick::view {
namespace {

constexpr auto kClubs = model::SeasonType::Clubs;

} // namespace

SPOTKICK_COMPONENT(SeasonClubRankPanel);

void SeasonClubRankPanel::init() {
    rankingBtn->onClick.connect(SeasonRankPopup::showClubs);
    findClubBtn->onClick.connect(
        [] { openPopup(PopupType::ClubSuggest, {.animate = true, .hideOtherPopupus = true}); });
    clubList->listDelegate = this;
}

void SeasonClubRankPanel::updateVisual() {
    const bool inClub = !ownBoardId(kClubs).empty();
    const bool placed = inClub && seasonOf(kClubs).isPlaced();
    noClubPanel->setActive(!inClub);
    waitingPanel->setActive(inClub && !placed);
    seasonPanel->setActive(placed);
    if (!placed)
        return;
    // These keep the order in which they arrived; the popup sorts by points. Copy them before
    // showItems, which draws from this copy.
    boardClubRecords = seasonOf(kClubs).memberRecords_ClientOnly;
    clubList->showItems();
    fixedUpdate();
}

void SeasonClubRankPanel::fixedUpdate() {
    if (seasonPanel->activeSelf())
        remainTimeTxt->setText(remainingTimeOf(kClubs));
}

Node& SeasonClubRankPanel::getListItem(int, int index) {
    auto& row = clubList->createItem<ClubListItem>("view/item/ClubListItem");
    row.show(boardEntry(*boardClubRecords[index], index, kClubs));
    return row.node();
}

} // namespace spotkick::view
