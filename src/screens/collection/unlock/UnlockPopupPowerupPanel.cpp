/*
 * Shows a new or upgraded power-up. The title and description are filled in either case and the
 * gains only for an upgrade; then the sound plays and the shared celebration starts.
 */
#include "screens/collection/unlock/UnlockPopupPowerupPanel.h"

#include "engine/scene/Node.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/text/Translate.h"
#include "screens/collection/powerups/PowerupItem.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UnlockPopupPowerupPanel);

void UnlockPopupPowerupPanel::init(SkeletonView& celebration, model::PowerupType type, int oldLevel) {
    const bool isNew = oldLevel == kNewUnlock;
    titleTxt->setText(ToUpper(model::translatedTitle(type)));
    descTxt->setText(PowerupItem::descriptionOf(type));
    if (const auto* powerup = model::PowerupData::GetPowerup(type); powerup && !isNew)
        showGains(*powerup, oldLevel);
    (isNew ? audio::effects().UnlockPowerup : audio::effects().UpgradePowerup).play();
    // The skin follows the number of the type: a value of 4 gives "pow_4".
    celebrate(celebration, "pow_" + std::to_string(static_cast<int>(type)),
              isNew ? "Arena_Powerups" : "PowerupUpgrade");
}

void UnlockPopupPowerupPanel::showGains(model::PowerupData powerup, int oldLevel) {
    // Set on a copy, so that levelData describes the old level and nextLevelData the one reached,
    // whatever level the player's own data holds.
    powerup.level = oldLevel;
    const model::PowerupLevelData* reached = powerup.nextLevelData();
    // Without a next level there is no gain to show, and upgradePanel is not switched on.
    if (!reached)
        return;
    upgradePanel->setActive(true);
    // An old time of 5 gives "5 > " in white, followed by the new time.
    timeTxt->setText("<color=#FFFFFF>" + std::to_string(powerup.levelData().time) + " > </color>" +
                     Translate("SHORT_SECONDS", reached->time));
    fanTxt->setText("+" + std::to_string(reached->fans));
}

} // namespace spotkick::view
