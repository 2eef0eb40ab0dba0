/*
 * Shows powerData when the component starts, so it has to be set before that.
 */
#include "screens/collection/rewards/ResourceRewardPowerupPanel.h"

#include "foundation/audio/AudioEffects.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ResourceRewardPowerupPanel);

void ResourceRewardPowerupPanel::start() {
    showAmount(powerData.amount);
    // The item draws from its own powerupData, which must be filled before show.
    item->powerupData = powerData;
    item->show();
}

audio::Audio& ResourceRewardPowerupPanel::revealSound() const {
    return audio::effects().BagRevealPowerup;
}

} // namespace spotkick::view
