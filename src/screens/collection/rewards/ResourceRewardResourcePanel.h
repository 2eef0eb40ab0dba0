#pragma once

#include "screens/collection/rewards/RewardCard.h"

namespace spotkick::view {

/// The card of an amount of diamonds, gold, fans or energy drinks.
class ResourceRewardResourcePanel : public RewardCard {
public:
    enum class ResourceType { Diamond, Gold, Fan, EnergyDrink };

    ResourceType resourceType{};
    int amount = 0;

    audio::Audio& revealSound() const override;

private:
    void configure(const Attributes& attributes) override;
    void start() override { showAmount(amount); }
};

} // namespace spotkick::view
