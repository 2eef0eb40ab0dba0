/*
 * Runs the stadium list and saves the choice. show must fill stadIds and selectedId before the
 * list asks for its rows, because getListItem indexes the one and compares with the other. A tap
 * on a row changes only the highlight and selectedId; the back button is what compares the choice
 * with the team's stadium and sends it.
 */
#include "screens/collection/stadium/StadPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"
#include "screens/collection/stadium/StadListItem.h"

namespace spotkick::view {
namespace {

using namespace model;

/// The owned ones first, and within each group the earliest to unlock.
std::vector<int> stadiumsInOrder() {
    std::vector<int> ids;
    for (const GameItem* stadium : GameItem::GetGameItemsByType(GameItemType::Stad))
        ids.push_back(stadium->id);
    // Sorted upwards by owned and negated level, then reversed. Owned ones at levels 2 and 5 and a
    // locked one at level 1 sort as locked 1, owned 5, owned 2, and come out as owned 2, owned 5,
    // locked 1.
    std::ranges::stable_sort(ids, {}, [](int id) {
        return std::pair(UserInventoryState::getFromInventory(id) != nullptr, -GameItem::GetUnlockLevelById(id));
    });
    std::ranges::reverse(ids);
    return ids;
}

} // namespace

SPOTKICK_COMPONENT(StadPopup);
static const Scene scene{"Stad", [] { openPopup(PopupType::Stad); }};

PictureRef StadPopup::GetStadTexture(int stadId, StadPicture kind) {
    // Indexed by the value of StadPicture, so the two must keep the same order: id 3 with Goal
    // gives "stad/3_goal".
    constexpr const char* kEndings[] = {"", "_thum", "_goal", "_home"};
    return picture("stad/" + std::to_string(stadId) + kEndings[static_cast<int>(kind)]);
}

void StadPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    backBtn->onClick.connect(*this, &StadPopup::backBtnHandler);

    stadIds = stadiumsInOrder();
    selectedId = ownTeam().stadId;
    stadList->listDelegate = this;
    stadList->showItems();
    // An id that is not in stadIds gives an index equal to its size, so the row is checked before
    // the list centres on it.
    if (const Node* current = stadList->getItemByIndex(std::ranges::find(stadIds, selectedId) - stadIds.begin()))
        stadList->centreOn(*current);
}

Node& StadPopup::getListItem(int, int index) {
    auto& row = stadList->createItem<StadListItem>("view/item/StadListItem");
    if (const StadItemData* stadium = StadItemData::byId(stadIds[index]))
        row.show(*stadium);
    row.selectBtn->onClick.connect([this, &row] { select(row); });
    // Comes after show, which ends by deselecting the row.
    if (row.stadId == selectedId)
        row.select();
    return row.node();
}

void StadPopup::select(StadListItem& row) {
    for (StadListItem* other : stadList->content().getAll<StadListItem>())
        other->deselect();
    row.select();
    selectedId = row.stadId;
}

void StadPopup::backBtnHandler() {
    // The exchange puts the new stadium into this copy of the team and returns the old one for the
    // comparison, so an unchanged choice sends nothing.
    if (TeamInfoData team = ownTeam(); std::exchange(team.stadId, selectedId) != selectedId) {
        net::backEnd().callUpdateTeamInfo(team);
        AnalyticsManager::StadSelect(selectedId);
    }
    remove();
}

} // namespace spotkick::view
