#pragma once

#include "foundation/model/Friend.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/widgets/CustomButton.h"

#include <span>

namespace spotkick::view {

/// The ladder that gifts from friends climb, and the chest that it has reached.
class FriendGiftScreen : public BaseScreen {
public:
    void show() override;

    /// How full the bar is, from 0 to 1. Each tier has an equal share of it.
    static float barFill(std::span<const model::FriendGiftData> tiers, int points);

private:
    void updateVisual();
    void fixedUpdate() override;
    void claim();

    Child<Button> backBtn{this, "backBtn"};
    Child<CustomButton> claimBtn{this, "claimBtn"};
    Child<Image> rewardImg{this, "reward/rewardImg"};
    Child<> glow{this, "reward/glow"};
    Child<Image> barImg{this, "bar"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Text> timeTxt{this, "timeTxt"};
    Child<> giftPoints{this, "giftPoints"};
};

} // namespace spotkick::view
