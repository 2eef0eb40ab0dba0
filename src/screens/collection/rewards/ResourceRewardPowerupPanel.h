#pragma once

#include "screens/collection/powerups/PowerupItem.h"
#include "screens/collection/rewards/RewardCard.h"

namespace spotkick::view {

/// The card of some uses of a power-up.
class ResourceRewardPowerupPanel : public RewardCard {
public:
    model::PowerupData powerData;

    audio::Audio& revealSound() const override;

private:
    void start() override;

    Child<PowerupItem> item{this, "item"};
};

} // namespace spotkick::view
