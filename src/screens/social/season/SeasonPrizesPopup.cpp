/*
 * Lists the prizes by place in player rows, each named after its place, with logo and tap left at
 * their defaults. show sets the delegate before the list asks for its rows.
 */
#include "screens/social/season/SeasonPrizesPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/text/Translate.h"
#include "screens/social/season/RankListItem.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(SeasonPrizesPopup);
static const Scene scene{"SeasonPrizes", [] { BasePopup::createPopup<SeasonPrizesPopup>("SeasonPrizes").show({}); }};

void SeasonPrizesPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    prizeList->listDelegate = this;
    prizeList->showItems();
}

Node& SeasonPrizesPopup::getListItem(int, int index, Node* itemWillUpdate) {
    auto& row = prizeList->createItem<UserListItem>("view/item/SeasonPrizeRow", itemWillUpdate);
    // Index 0 is named as place 1, while the prize is looked up by the index itself.
    row.show({.index = index,
              .name = Translate("SEASON_PLACE", index + 1),
              .prize = prizeAt(index, model::SeasonType::Users)});
    return row.node();
}

} // namespace spotkick::view
