/*
 * Drives the unlock celebration. Each show method picks a panel and hands play a callback that
 * fills it; play opens the popup, sets the headline and runs the callback later, after the opening
 * animation for something new or after one fixed step for an upgrade. The opening and the panels
 * use the same celebrationSkeleton, so a panel must not take it over before the opening has
 * completed. start closes the popup when there is nothing to celebrate or a tour is running.
 */
#include "screens/collection/unlock/UnlockPopup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/UiRoot.h"
#include "shell/Tours.h"

namespace spotkick::view {

using namespace model;

namespace {

constexpr float kSettled = 5.5f;

// A scene that passes an old level shows an upgrade, here 2 for the avatar and 0 for the power-up;
// the others show a new unlock.
const Scene scenes[] = {
    {"Unlock", [] { UnlockPopup::create().showAvatar(*AvatarItemData::byId(9)); }, kSettled},
    {"UnlockAvatarUpgrade", [] { UnlockPopup::create().showAvatar(*AvatarItemData::byId(2), 2); }, kSettled},
    {"UnlockPowerup", [] { UnlockPopup::create().showPowerup(PowerupType::FreezePlayer); }, kSettled},
    {"UnlockPowerupUpgrade", [] { UnlockPopup::create().showPowerup(PowerupType::FireShoot, 0); }, kSettled},
    {"UnlockStad", [] { UnlockPopup::create().showStad(*StadItemData::byId(21)); }, kSettled},
    {"UnlockFeature", [] { UnlockPopup::create().showFeature("ClubCreate"); }, kSettled}};

} // namespace

SPOTKICK_COMPONENT(UnlockPopup);

void UnlockPopup::showAvatar(const AvatarItemData& avatar, int oldLevel) {
    // The avatar is captured by copy, because the callback runs after this method has returned and
    // the caller's object may be gone by then.
    play(*avatarPanel, oldLevel,
         [this, avatar, oldLevel] { avatarPanel->init(*celebrationSkeleton, avatar, oldLevel); });
}

void UnlockPopup::showPowerup(PowerupType type, int oldLevel) {
    play(*powerupPanel, oldLevel, [this, type, oldLevel] { powerupPanel->init(*celebrationSkeleton, type, oldLevel); });
}

void UnlockPopup::showStad(const StadItemData& stadium) {
    play(*stadPanel, UnlockPanel::kNewUnlock, [this, stadium] { stadPanel->init(*celebrationSkeleton, stadium); });
}

void UnlockPopup::showFeature(std::string feature) {
    // The panel's init needs a name that it knows. For any other, this flag makes start close the
    // popup.
    hasNothingToShow = !UnlockPopupFeaturePanel::knows(feature);
    play(*featurePanel, UnlockPanel::kNewUnlock,
         [this, feature] { featurePanel->init(*celebrationSkeleton, feature); });
}

void UnlockPopup::play(UnlockPanel& panel, int oldLevel, std::function<void()> init) {
    isFullScreenPopup = true;
    show({.hideOtherPopupus = true});

    // Level 0 is a real old level and counts as an upgrade; only kNewUnlock, which is -1, means
    // new.
    const bool isNew = oldLevel == UnlockPanel::kNewUnlock;
    headlineTxt->setText(TranslateUpper(isNew ? "UNLOCKED" : "UPGRADED"));
    // Owns init, since it outlives this call. The panel is switched on before init fills it and
    // starts its animations.
    const auto reveal = [this, &panel, init = std::move(init)] {
        fanfare->setActive(true);
        punchIn(*fanfare);
        panel.setActive(true);
        init();
    };
    if (isNew)
        celebrationSkeleton->state.setAnimation(0, "UnLockAnimation").onComplete.connect(*this, reveal);
    else
        after(kFixedStep, reveal);
}

void UnlockPopup::start() {
    if (shell::Tours::isRunning() || hasNothingToShow)
        return remove();
    audio::effects().UnlockExplode.play();
}

void UnlockPopup::showFlashEffect() {
    flashEffectImg->setActive(true);
    // Set back to full each time, since an earlier flash leaves it at 0.
    flashEffectImg->opacity = 1;
    tween::fade(*flashEffectImg, 0, 0.5f);
}

} // namespace spotkick::view
