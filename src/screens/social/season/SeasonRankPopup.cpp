/*
 * Opens a popup with the whole board of players or clubs. Both entry points go through showBoard,
 * which sorts the records into a copy, lists them and pins the own row if the board has one. The
 * scenes request the boards first; the static methods use the data already held.
 */
#include "screens/social/season/SeasonRankPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/text/Translate.h"
#include "online/ServerConnector.h"

namespace spotkick::view {
namespace {

using model::SeasonType;

void afterBoardsArrive(void (*open)()) {
    // The result is ignored, so after a failed request the popup still opens, with whatever board
    // is held.
    net::backEnd().callGetSeasonBoard([open](bool) { open(); });
}

const Scene userScene{"SeasonRank", [] { afterBoardsArrive(SeasonRankPopup::showUsers); }};
const Scene clubScene{"SeasonRankClubs", [] { afterBoardsArrive(SeasonRankPopup::showClubs); }};

} // namespace

SPOTKICK_COMPONENT(SeasonRankPopup);

void SeasonRankPopup::showUsers() {
    createPopup<SeasonRankPopup>(PopupType::SeasonRank).showBoard(SeasonType::Users);
}

void SeasonRankPopup::showClubs() {
    createPopup<SeasonRankPopup>(PopupType::SeasonRank).showBoard(SeasonType::Clubs);
}

void SeasonRankPopup::showBoard(SeasonType boardType) {
    // Set before the list is shown, as getListItem picks the row's layout by it.
    type = boardType;
    show({.animate = true, .hideOtherPopupus = true});
    if (!seasonOf(type).isPlaced())
        return remove();

    const bool users = type == SeasonType::Users;
    titleTxt->setText(TranslateUpper(users ? "SEASON_RANKING" : "SEASON_CLUB_RANKING"));
    records = boardByPoints(type);
    list->listDelegate = this;
    list->showItems();

    // Position 0 counts as found; only -1, for an id not on the board, leaves the pinned row as it
    // was.
    if (const int own = positionOn(records, ownBoardId(type)); own >= 0) {
        RankListItem& pinned = users ? static_cast<RankListItem&>(*userItem) : *clubItem;
        RankListItem::Entry entry = boardEntry(*records[own], own, type);
        entry.onTap = nullptr;
        pinned.setActive(true);
        pinned.show(entry);
    }
}

Node& SeasonRankPopup::getListItem(int, int index, Node* itemWillUpdate) {
    const char* layout = type == SeasonType::Users ? "view/piece/season/UserRankRow" : "view/piece/season/ClubRankRow";
    Node& row = itemWillUpdate ? *itemWillUpdate : loadLayout(layout, list->content());
    row.get<RankListItem>()->show(boardEntry(*records[index], index, type));
    return row;
}

} // namespace spotkick::view
