/*
 * Serves four kinds of resource with one class: the layout names the kind, and the kind decides
 * the sound.
 */
#include "screens/collection/rewards/ResourceRewardResourcePanel.h"

#include "engine/layout/Attributes.h"
#include "foundation/audio/AudioEffects.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ResourceRewardResourcePanel);

void ResourceRewardResourcePanel::configure(const Attributes& attributes) {
    // The names stand in the order of the ResourceType values, so a new kind has to take the same
    // place in both.
    attributes.readChoice("resourceType", resourceType, {"diamond", "gold", "fan", "energyDrink"});
}

audio::Audio& ResourceRewardResourcePanel::revealSound() const {
    // Fans and energy drinks fall back to the common card sound.
    if (resourceType == ResourceType::Gold)
        return audio::effects().BagRevealCoin;
    return resourceType == ResourceType::Diamond ? audio::effects().BagRevealGem : RewardCard::revealSound();
}

} // namespace spotkick::view
