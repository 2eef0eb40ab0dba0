/*
 * Fills the panel for a new stadium with its title and bonuses, then runs the shared celebration
 * with a skin named after the id, such as "char_21" for 21.
 */
#include "screens/collection/unlock/UnlockPopupStadPanel.h"

#include "foundation/audio/AudioEffects.h"
#include "foundation/text/Translate.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UnlockPopupStadPanel);

void UnlockPopupStadPanel::init(SkeletonView& celebration, const model::StadItemData& stadium) {
    titleTxt->setText(ToUpper(stadium.translatedTitle()));
    // A ratio of 10 reads "%10".
    goldTxt->setText("%" + std::to_string(stadium.goldRatio));
    fanTxt->setText("%" + std::to_string(stadium.fanRatio));
    celebrate(celebration, "char_" + std::to_string(stadium.id), "Arena_Powerups");
    audio::effects().UnlockStad.play();
}

} // namespace spotkick::view
