/*
 * Fills the panel for a new or upgraded avatar and starts its performance. It doesn't use
 * celebrate: the shared skeleton fades out or is switched off, the avatar plays the animation
 * itself, and slideAside moves the podium to make room for the details.
 */
#include "screens/collection/unlock/UnlockPopupAvatarPanel.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/text/Casing.h"

namespace spotkick::view {

using PlayerAnim = PlayerAvatar::PlayerAnim;

constexpr float kAvatarAsideX = -350;

SPOTKICK_COMPONENT(UnlockPopupAvatarPanel);

void UnlockPopupAvatarPanel::init(SkeletonView& celebration, const model::AvatarItemData& avatarData, int oldLevel) {
    model::AvatarItemData shown = avatarData;
    // The level reached is one above the old: -1 for a new avatar gives 0, and 2 gives 3. It must
    // be set before the skills are read below, and on the copy, so that the caller's data keeps
    // its level.
    shown.level = oldLevel + 1;
    avatar->changeIdleAnim(PlayerAnim::U_Idle);
    avatar->loadSkin(shown.id);
    titleTxt->setText(ToUpper(shown.translatedTitle()));
    overall->show(shown.category, shown.overallSkill());
    skills->show(shown.currLevelData());
    maxTxt->setText(std::to_string(shown.overallMaxSkill()));

    const bool isNew = oldLevel == kNewUnlock;
    if (isNew)
        tween::fade(celebration.node(), 0, 1);
    else
        celebration.setActive(false);
    (isNew ? audio::effects().UnlockPlayer : audio::effects().UpgradePlayer).play();
    avatar->playAnim(isNew ? PlayerAnim::UnlockChar : PlayerAnim::Upgrade, Playback::Once,
                     guard([this] { slideAside(*podium, kAvatarAsideX); }), guard([this] { burst->play(); }));
}

} // namespace spotkick::view
