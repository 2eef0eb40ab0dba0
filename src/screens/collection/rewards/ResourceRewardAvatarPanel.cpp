/*
 * Fills the card from its public card field when the component starts, so the field has to be set
 * before that; the avatar is shown with alwaysUnlocked set.
 */
#include "screens/collection/rewards/ResourceRewardAvatarPanel.h"

#include "foundation/audio/AudioEffects.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ResourceRewardAvatarPanel);

void ResourceRewardAvatarPanel::start() {
    showAmount(card.amount);
    avatarItem->show(card.itemId, {.playBarAnim = true, .alwaysUnlocked = true});
}

audio::Audio& ResourceRewardAvatarPanel::revealSound() const {
    return audio::effects().BagRevealAvatar;
}

} // namespace spotkick::view
