/*
 * Asks the back end for clubs to suggest, keeps them in one vector and lets the player sort them.
 * Each sort reorders that vector and has the list redraw, and the list then asks this popup for
 * the number of rows and for each row by index. The button that founds a club is shown only while
 * the player has none.
 */
#include "screens/social/club/ClubSuggestPopup.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Casing.h"
#include "foundation/ui/HelperFunctions.h"
#include "online/ServerConnector.h"
#include "screens/social/club/ClubActions.h"
#include "screens/social/club/ClubSuggestListItem.h"

#include <algorithm>

namespace spotkick::view {
namespace {

using model::Club;
using model::DataProxy;

bool byName(const Club& a, const Club& b) {
    return sortsBefore(a.info.name, b.info.name);
}

bool highestLevelFirst(const Club& a, const Club& b) {
    return a.clubSeason.level > b.clubSeason.level;
}

bool fewestMembersFirst(const Club& a, const Club& b) {
    return a.info.memberCount < b.info.memberCount;
}

// Swaps the arguments to reverse the order: for 30 and 10 members it asks whether 10 is less than
// 30, so 30 comes first.
bool mostMembersFirst(const Club& a, const Club& b) {
    return fewestMembersFirst(b, a);
}

void createClubBtnHandler() {
    // The feature lock is tested first, so the cost isn't looked at while founding a club is still
    // locked.
    if (requireFeature("ClubCreate", "CLUB_CREATE_LOCKED_INFO") &&
        ResourceControl(DataProxy::config().clubCreateRequires))
        openPopup(PopupType::ClubCreate);
}

} // namespace

SPOTKICK_COMPONENT(ClubSuggestPopup);

void ClubSuggestPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    // Must be set before the first sortBy(), whose showItems() needs a source of rows.
    list->listDelegate = this;
    createClubBtn->showCost(DataProxy::config().clubCreateRequires);
    createClubBtn->onClick.connect(createClubBtnHandler);
    nameSortBtn->onClick.connect([this] { sortBy(byName); });
    levelSortBtn->onClick.connect([this] { sortBy(highestLevelFirst); });
    membersSortBtn->onClick.connect([this] { sortBy(mostMembersFirst); });
    net::backEnd().callGetClubSuggestions(
        guard([this](bool success, const net::Reply& reply) { onSuggestionsHandler(success, reply); }));
    DataProxy::instance().onGameStateSaved.connect(*this, &ClubSuggestPopup::onGameStateChanged);
}

void ClubSuggestPopup::onSuggestionsHandler(bool success, const net::Reply& reply) {
    if (!success)
        return;
    // A successful reply without clubs gives an empty list.
    _suggestedClubs = reply.record<std::vector<Club>>("clubs").value_or(std::vector<Club>{});
    // The first order favours clubs with few members, the reverse of what the members button does.
    sortBy(fewestMembersFirst);
}

void ClubSuggestPopup::sortBy(Order comesFirst) {
    // Stable, so ties keep their former order: after sorting by name and then by level, clubs of
    // the same level are still in order of name.
    std::ranges::stable_sort(_suggestedClubs, comesFirst);
    list->showItems();
}

void ClubSuggestPopup::onGameStateChanged() {
    createClubBtn->setActive(DataProxy::gameState().clubId.empty());
}

int ClubSuggestPopup::getListItemCount(int) {
    return static_cast<int>(_suggestedClubs.size());
}

Node& ClubSuggestPopup::getListItem(int, int index, Node* itemWillUpdate) {
    auto& row = list->createItem<ClubSuggestListItem>("view/item/ClubSuggestListItem", itemWillUpdate);
    row.show(index, _suggestedClubs[index]);
    return row.node();
}

} // namespace spotkick::view
