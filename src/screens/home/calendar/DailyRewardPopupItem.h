/*
 * Declares the item for one day and the week length it shares with the popup, which clones an item
 * per day, fills it through show and connects the claim button.
 */
#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/model/PrizeData.h"
#include "screens/collection/chests/ChestVisual.h"

namespace spotkick::view {

// Sets the popup's columns as well as where its weeks start, so the two stay in step.
constexpr int kDaysPerWeek = 7;

/// One day of the calendar: taken, waiting to be claimed, or still to come.
class DailyRewardPopupItem : public Component {
public:
    // `dayIndex` counts from 0; the text shows one more.
    void show(const model::PrizeData& reward, int dayIndex);

    // Public for the popup to connect; active only on a day that can be claimed.
    Child<Button> claimBtn{this, "claimBtn"};

private:
    void showReward(const model::PrizeData& reward);
    void showAmount(PictureRef image, int amount);

    Child<Text> dayTxt{this, "dayTxt"};
    Child<> prevDayImg{this, "prevDayImg"};
    Child<> normalBack{this, "normalBack"};
    Child<> selectedBack{this, "selectedBack"};
    Child<> weekendBack{this, "weekendBack"};
    Child<ChestVisual> chestVisual{this, "chestVisual"};
    Child<Image> rewardImg{this, "rewardImg"};
    Child<Text> amountTxt{this, "amountTxt"};
};

} // namespace spotkick::view
