/*
 * Draws one day of the rewards. show compares the day with the player's current one to choose the
 * backgrounds, the claim button and the mark of a past day; showReward then picks a chest or a
 * single amount to stand for the prize.
 */
#include "screens/home/calendar/DailyRewardPopupItem.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(DailyRewardPopupItem);

void DailyRewardPopupItem::show(const model::PrizeData& reward, int dayIndex) {
    const model::UserGameState& player = model::DataProxy::gameState();
    const bool toCome = dayIndex > player.dailyRewardCurrDay;
    // With current day 9 and a reward available, 9 can be claimed, 8 is marked as past and 10 is
    // to come. When none is available, 9 is marked like 8.
    const bool claimable = dayIndex == player.dailyRewardCurrDay && player.isDailyRewardAvailable();
    showReward(reward);
    dayTxt->setText(TranslateUpper("DAY") + " " + std::to_string(dayIndex + 1));
    normalBack->setActive(!claimable);
    // Marks the seventh day of a week while it is still to come: index 13 is day 14, and 14 % 7 is
    // 0.
    weekendBack->setActive(toCome && (dayIndex + 1) % kDaysPerWeek == 0);
    selectedBack->setActive(claimable);
    claimBtn->setActive(claimable);
    prevDayImg->setActive(!toCome && !claimable);
}

void DailyRewardPopupItem::showReward(const model::PrizeData& reward) {
    using namespace ImageCatalog;
    chestVisual->setActive(reward.hasChest());
    // The first match wins: a prize with both diamonds and gold shows only the diamonds.
    if (reward.hasChest())
        chestVisual->show(reward.imgType);
    else if (reward.diamonds > 0)
        showAmount(getSprite(reward.imgType, diamondSprites), reward.diamonds);
    else if (reward.golds > 0)
        showAmount(getSprite(reward.imgType, shopGoldSprites), reward.golds);
    else if (reward.energyDrinks > 0)
        showAmount(picture(energyDrinkSpr), reward.energyDrinks);
}

void DailyRewardPopupItem::showAmount(PictureRef image, int amount) {
    rewardImg->setActive(true);
    rewardImg->setPicture(std::move(image));
    amountTxt->setText(std::to_string(amount));
    amountTxt->setActive(true);
}

} // namespace spotkick::view
