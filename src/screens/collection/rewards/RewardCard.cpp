/*
 * Holds what the kinds of card share: a default sound, the fading glow and the amount, which they
 * set from their start().
 */
#include "screens/collection/rewards/RewardCard.h"

#include "engine/time/Tween.h"
#include "foundation/audio/AudioEffects.h"

namespace spotkick::view {

audio::Audio& RewardCard::revealSound() const {
    return audio::effects().BagRevealCard;
}

void RewardCard::fadeGlow(float to, float seconds) const {
    // A layout without a glow is simply skipped.
    if (glow)
        tween::fade(*glow, to, seconds);
}

void RewardCard::showAmount(int amount) const {
    // The sign is fixed text, so 7 reads as +7.
    amountTxt->setText("+" + std::to_string(amount));
}

} // namespace spotkick::view
