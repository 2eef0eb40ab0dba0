/*
 * Shows the daily rewards as a grid and claims the one that is due. The attributes read in
 * configure decide whether it covers all the days or one week. The list asks back for its count
 * and items, both of which depend on firstDay, so updateVisual sets that before it shows them.
 * Each save of the game state runs updateVisual again, so the days follow the player's progress
 * while the popup is open.
 */
#include "screens/home/calendar/DailyRewardPopup.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/home/calendar/DailyRewardPopupItem.h"
#include "shell/Tours.h"

namespace spotkick::view {
namespace {

using model::DataProxy;

constexpr Vec2 kDaySize{230, 350};

void openOnTheTenthDay(PopupType type) {
    // Days count from 0, so 9 is the tenth, and 8 is the one last rewarded.
    DataProxy::gameState().dailyRewardCurrDay = 9;
    DataProxy::gameState().dailyRewardLastRewardDay = 8;
    openPopup(type);
}

const Scene weekScene{"DailyReward", [] { openOnTheTenthDay(PopupType::DailyReward); }};
const Scene calendarScene{"Calendar", [] { openOnTheTenthDay(PopupType::Calendar); }};

} // namespace

SPOTKICK_COMPONENT(DailyRewardPopup);

void DailyRewardPopup::configure(const Attributes& attributes) {
    BasePopup::configure(attributes);
    attributes.read("isFullCalendar", isFullCalendar);
    attributes.read("isFullScreenPopup", isFullScreenPopup);
}

void DailyRewardPopup::show(PopupOptions) {
    BasePopup::show({.animate = true, .hideOtherPopupus = isFullScreenPopup});
    if (shell::Tours::isRunning())
        return remove();

    leaveBtn->onClick.connect([this] { remove(); });
    // Serves only as the pattern that getListItem clones.
    listItemSample->setActive(false);
    list->colmCount = kDaysPerWeek;
    list->fixedItemSize = kDaySize;
    list->listDelegate = this;
    updateVisual();
    DataProxy::instance().onGameStateSaved.connect(*this, &DailyRewardPopup::updateVisual);
}

void DailyRewardPopup::updateVisual() {
    const int currDay = std::max(DataProxy::gameState().dailyRewardCurrDay, 0);
    // Steps back to the start of the week: day 9 gives 9 - 2 = 7. The line above has raised a
    // negative day to 0.
    firstDay = isFullCalendar ? 0 : currDay - currDay % kDaysPerWeek;
    list->showItems();
    // The current day may lie past the last reward and then has no item.
    if (Node* currListItem = list->getItemByIndex(currDay - firstDay)) {
        currListItem->bringToFront();
        list->scrollTo(*currListItem);
    }
}

int DailyRewardPopup::getListItemCount(int) {
    const int days = static_cast<int>(DataProxy::gameData().dailyRewards.size());
    // The last week can be short: 30 rewards with firstDay 28 leave 2. The lower bound keeps the
    // count from going negative when firstDay is past the end.
    return isFullCalendar ? days : std::clamp(days - firstDay, 0, kDaysPerWeek);
}

Node& DailyRewardPopup::getListItem(int, int index) {
    // In the week that starts at 7, index 2 is day 9, and its node is named "day10".
    const int day = firstDay + index;
    Node& item = listItemSample->clone(list->content());
    item.name = "day" + std::to_string(day + 1);
    auto& view = *item.get<DailyRewardPopupItem>();
    view.show(DataProxy::gameData().dailyRewards[day], day);
    view.claimBtn->onClick.connect([this, day] { claim(day); });
    return item;
}

void DailyRewardPopup::claim(int day) {
    // The reply belongs to the popup: a save that arrives before it rebuilds the days.
    const model::PrizeData prize = DataProxy::gameData().dailyRewards[day];
    // The request is given no day; `day` only picks the prize to show. The prize is captured by
    // copy because the reply comes later, and a failed claim shows nothing.
    net::backEnd().callClaimDailyReward(guard([prize](bool success, const net::Reply& reply) {
        if (success)
            showClaimedReward(reply, prize);
    }));
}

} // namespace spotkick::view
