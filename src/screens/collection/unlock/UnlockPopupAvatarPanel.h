/*
 * Declares the unlock panel for avatars, which adds an avatar on a podium to the shared sequence.
 */
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "foundation/widgets/PlayerAvatar.h"
#include "screens/collection/avatars/AvatarSkillPanel.h"
#include "screens/collection/avatars/AvatarSkills.h"
#include "screens/collection/unlock/UnlockPanel.h"

namespace spotkick::view {

/// A new or upgraded avatar with its skills.
class UnlockPopupAvatarPanel : public UnlockPanel {
public:
    // `oldLevel` is the level before the upgrade, or kNewUnlock; the panel shows the one after it.
    void init(SkeletonView& celebration, const model::AvatarItemData& avatarData, int oldLevel);

private:
    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<> podium{this, "podium"};
    Child<ParticleSystem> burst{this, "burst"};
    Child<AvatarSkills> skills{this, "skills"};
    // Bound to the child named "avatarSkillPanel", unlike its neighbours, which carry their
    // members' names.
    Child<AvatarSkillPanel> overall{this, "avatarSkillPanel"};
    Child<Text> maxTxt{this, "maxTxt"};
};

} // namespace spotkick::view
